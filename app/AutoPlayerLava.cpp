// The autoplay's lava play: what a person learns in the lava world. The warning line says the lava is
// coming; the lava floods parts of the field, so he leaves them for the high ground or his house until it
// has fallen, answers the revive offer when it catches him, and spends spare money on speed.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/AutoPlayer.h"
#include "content/Builders/LavaZones.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Speed/SpeedUpGUI_Qv.h"

namespace app {
namespace {
constexpr double kTapSeconds = 1.0;         // between taps on one popup
constexpr int kReviveTries = 2;             // videos tried before taking the way home
constexpr double kSpeedShopSeconds = 20.0;  // between visits to the speed window
constexpr double kSpeedMargin = 3.0;        // a row is bought only with this much money per its price
constexpr float kLavaMargin = 1.5f;         // metres kept from the lava's edge
constexpr float kSafeArrived = 1.f;
constexpr int kLavaLeaveAt = 3;  // seconds of countdown left when the lava's course is left

bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Due(double lastAt, double seconds) {
    return lastAt < 0.0 || engine::Time::unscaledTimeAsDouble() - lastAt >= seconds;
}
}  // namespace

bool AutoPlayer::AnswerRevive() {
    auto* offer = engine::FindObjectOfType<game::ReviveGUI_Qv>();
    if (!Showing(offer)) {
        reviveTaps = 0;
        return false;
    }
    StopWalking();
    // A person watches the video through; a tap on the offer beneath it would refuse what it pays for.
    if (engine::AdMediation::Get().IsShowingFullscreenAd()) {
        reviveTapAt = engine::Time::unscaledTimeAsDouble();
        return true;
    }
    if (!Due(reviveTapAt, kTapSeconds)) return true;
    engine::Button* button =
        reviveTaps < kReviveTries ? offer->acceptButton.get() : offer->noThanksButton.get();
    if (Showing(button)) {
        Tap(*button);
        ++reviveTaps;
        reviveTapAt = engine::Time::unscaledTimeAsDouble();
    }
    return true;
}

bool AutoPlayer::BuySpeed() {
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    auto* window = engine::FindObjectOfType<game::SpeedUpGUI_Qv>();
    if (Showing(window)) {
        StopWalking();
        if (!Due(lastTapAt, kTapSeconds)) return true;
        const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
        game::SpeedItem_Qv* best = nullptr;
        if (!speedBoughtInWindow && world && player) {
            const int from = player->UpdateValueSpeed();
            for (const auto& row : window->SpeedItems) {
                if (!row || !Showing(row->Claim.get())) continue;
                const auto price = row->GetTotalCost(from, from + row->SpeedValue);
                if (world->Money() < price * kSpeedMargin) continue;
                if (!best || best->SpeedValue < row->SpeedValue) best = row.get();
            }
        }
        if (best) {
            Tap(*best->Claim);
            speedBoughtInWindow = true;
            return true;
        }
        for (const auto& close : window->closeButtons) {
            if (Showing(close.get())) {
                Tap(*close);
                break;
            }
        }
        return true;
    }
    // The HUD's mark over the speed button says the next level is affordable.
    auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    if (!Showing(hud) || !hud->speedNoti || !hud->speedNoti->activeInHierarchy() || !hud->speedUpButton ||
        !game::GameplayManagerBrk_Qv::Initialized() || PopupShowing() || LavaDanger() ||
        game::PlayerBrk_Qv::Carrying() || !Due(speedShopAt, kSpeedShopSeconds))
        return false;
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!world || !player) return false;
    const int from = player->UpdateValueSpeed();
    if (world->Money() < game::PlayGUIBrk_Qv::GetTotalCost(from, from + 1) * kSpeedMargin) return false;
    StopWalking();
    Tap(*hud->speedUpButton);
    speedShopAt = engine::Time::unscaledTimeAsDouble();
    speedBoughtInWindow = false;
    return true;
}

bool AutoPlayer::LavaDanger() const {
    // Asked for every worker on the field each frame: looked up once a frame.
    const int frame = engine::Time::frameCount();
    if (frame == lavaDangerFrame) return lavaDangerNow;
    lavaDangerFrame = frame;
    lavaDangerNow = SeesLavaDanger();
    return lavaDangerNow;
}

bool AutoPlayer::SeesLavaDanger() const {
    const auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    if (Showing(hud) && hud->lavaWarningText && Showing(hud->lavaWarningText.get())) {
        const std::string_view line = hud->lavaWarningText->text;
        constexpr std::string_view kComing = "Lava will rise in ";
        // The first seconds of the countdown leave time enough to finish a step on the field.
        if (line.starts_with(kComing) && std::atoi(line.substr(kComing.size()).data()) <= kLavaLeaveAt)
            return true;
        if (line.starts_with("Lava rising")) return true;
    }
    // The line goes before the lava has fallen: the lava itself is in sight.
    const auto* lava = game::LavaManager_Qv::Ins();
    if (!lava) return false;
    return std::any_of(lava->lavaZones.begin(), lava->lavaZones.end(),
                       [](const auto& zone) { return zone && zone->gameObject().activeInHierarchy(); });
}

bool AutoPlayer::OnLavaCourse(const engine::Vector3& from, const engine::Vector3& to) const {
    return LavaDanger() && (InLava(to, kLavaMargin) || CrossesLava(from, to));
}

const std::vector<AutoPlayer::LavaArea>& AutoPlayer::LavaAreas() const {
    const int frame = engine::Time::frameCount();
    if (frame == lavaAreasFrame) return lavaAreas;
    lavaAreasFrame = frame;
    lavaAreas.clear();
    const auto* lava = game::LavaManager_Qv::Ins();
    if (!lava) return lavaAreas;
    for (const auto& zone : lava->lavaZones) {
        if (!zone) continue;
        const auto* box = zone->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        const engine::Vector3 c = zone->transform().position();
        const engine::Vector3 half = box->size() * 0.5f;
        lavaAreas.push_back({c.x - half.x, c.x + half.x, c.z - half.z, c.z + half.z});
    }
    return lavaAreas;
}

bool AutoPlayer::InLava(const engine::Vector3& at, float margin) const {
    for (const LavaArea& a : LavaAreas()) {
        if (at.x > a.minX - margin && at.x < a.maxX + margin && at.z > a.minZ - margin &&
            at.z < a.maxZ + margin)
            return true;
    }
    return false;
}

bool AutoPlayer::CrossesLava(const engine::Vector3& from, const engine::Vector3& to) const {
    constexpr int kSamples = 24;
    for (int i = 1; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        if (InLava(from + (to - from) * t, kLavaMargin * 0.5f)) return true;
    }
    return false;
}

// Out of the lava by the shortest way when standing in it; else round it, along the player's own line
// to beyond the lava's far side toward the goal.
engine::Vector3 AutoPlayer::LavaWaypoint(const engine::Vector3& at, const engine::Vector3& goal) const {
    const auto& areas = LavaAreas();
    for (const LavaArea& a : areas) {
        if (!(at.x > a.minX - kLavaMargin && at.x < a.maxX + kLavaMargin && at.z > a.minZ - kLavaMargin &&
              at.z < a.maxZ + kLavaMargin))
            continue;
        const engine::Vector3 exits[] = {{a.minX - 2.f * kLavaMargin, at.y, at.z},
                                         {a.maxX + 2.f * kLavaMargin, at.y, at.z},
                                         {at.x, at.y, a.minZ - 2.f * kLavaMargin},
                                         {at.x, at.y, a.maxZ + 2.f * kLavaMargin}};
        const engine::Vector3* best = nullptr;
        float bestCost = std::numeric_limits<float>::max();
        for (const auto& exit : exits) {
            const float cost = Flat(at, exit) + (InLava(exit, kLavaMargin) ? 100.f : 0.f);
            if (cost < bestCost) {
                bestCost = cost;
                best = &exit;
            }
        }
        return *best;
    }
    float farZ = 0.f;
    for (const LavaArea& a : areas) farZ = std::max({farZ, std::abs(a.minZ), std::abs(a.maxZ)});
    const float side = goal.z >= 0.f ? 1.f : -1.f;
    return {at.x, at.y, side * (farZ + 2.f * kLavaMargin)};
}

bool AutoPlayer::DodgeLava() {
    game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!player || !home || !home->StartPoint || !game::GameplayManagerBrk_Qv::Initialized() ||
        PopupShowing() || !LavaDanger()) {
        lavaWaiting = false;
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    const engine::Vector3 door = home->StartPoint->position();
    engine::Vector3 goal = door;
    if (!game::PlayerBrk_Qv::Carrying()) {
        // Whichever dry place is nearer: the high ground, or home where the chores go on.
        if (const engine::GameObject* high = engine::GameObject::Find(content::kHighGroundName)) {
            const engine::Vector3 top = high->transform().position();
            if (Flat(at, top) < Flat(at, door)) goal = top;
        }
    }
    const bool headingHome = Flat(goal, door) < 0.1f;
    if (InLava(at, kLavaMargin) || CrossesLava(at, goal)) {
        lavaWaiting = false;
        Steer(at, LavaWaypoint(at, goal));
        return true;
    }
    // Workers the lava leaves dry are still worth fetching.
    if (!game::PlayerBrk_Qv::Carrying()) {
        if (fetching && OnLavaCourse(at, fetching->transform().position())) fetching.reset();
        if (NearestFreeWorker(at) && PlayField()) {
            lavaWaiting = false;
            return true;
        }
    }
    // Off the lava's course: carrying home and the house's chores go on by their own roads.
    if (headingHome) {
        if (game::PlayerBrk_Qv::Carrying()) return false;
        if (HouseChores()) return true;
    }
    if (lavaWaiting || Flat(at, goal) < kSafeArrived) {
        lavaWaiting = true;
        if (moving) input.ReleaseAction("Move");
        moving = false;
        return true;
    }
    Steer(at, goal);
    return true;
}

}  // namespace app
