#include "app/AutoPlayer.h"

#include <cmath>

#include "content/Builders/ModeWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayPlayerSeam.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace app {
namespace {
constexpr double kReadMenuSeconds = 1.0;  // a person looks at the menu before tapping
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
constexpr float kArrived = 1.5f;          // metres from a target
constexpr double kGiveUpSeconds = 6.0;    // no progress toward a target for this long: the next one
constexpr float kTeleport = 3.f;          // metres in one frame

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
}  // namespace

engine::Button* AutoPlayer::MenuPlayButton() {
    auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    if (!Showing(menu) || !menu->listItem) {
        menuSeenAt = -1.0;
        return nullptr;
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    if (menuSeenAt < 0.0) menuSeenAt = now;
    if (now - menuSeenAt < kReadMenuSeconds) return nullptr;
    const auto current = game::WorldLoaderBrk_Qv::CurrentWorld();
    engine::Button* fallback = nullptr;
    for (const auto& card : menu->listItem->usingItems) {
        if (!card || !card->HasStarted() || !card->playButton || !Showing(card->playButton.get())) continue;
        if (current && card->HoldingData() && card->HoldingData()->HasSameID(*current))
            return card->playButton.get();
        if (!fallback) fallback = card->playButton.get();
    }
    return fallback;
}

void AutoPlayer::Tap(const engine::Button& button) {
    const engine::RectTransform* rect = engine::RectTransform::Find(button.transform());
    if (!rect) return;
    engine::Vector3 sum;
    for (const auto& corner : rect->GetWorldCorners()) sum = sum + corner;
    const engine::Vector2 centre{sum.x / 4.f, sum.y / 4.f};
    input.TouchDown(0, centre);
    input.TouchUp(0);
    lastTapAt = engine::Time::unscaledTimeAsDouble();
    ++taps;
}

void AutoPlayer::AfterFrame() {
    if (engine::Button* play = MenuPlayButton()) {
        if (moving) {
            input.ReleaseAction("Move");
            moving = false;
        }
        if (lastTapAt < 0.0 || engine::Time::unscaledTimeAsDouble() - lastTapAt >= kTapAgainSeconds)
            Tap(*play);
        return;
    }
    Walk();
}

std::vector<engine::Vector3> AutoPlayer::WalkTargets() const {
    std::vector<engine::Vector3> points;
    const engine::GameObject* field = engine::GameObject::Find(content::kFieldName);
    const auto* world = engine::FindObjectOfType<game::WorldManagerBrk_Qv>();
    if (!world) return points;
    // The field's centre between each two houses: the road a player takes to fetch a worker and back.
    for (const auto& house : world->houses) {
        if (!house || !house->StartPoint) continue;
        if (field) points.push_back(field->transform().position());
        points.push_back(house->StartPoint->position());
    }
    return points;
}

void AutoPlayer::Walk() {
    const engine::GameObject* player = game::GameplayPlayerSeam::PlayerObject();
    const bool popupOpen = HjExtension::GUI::BasePopupGUI::HasOpeningPopup();
    if (!player || !game::GameplayManagerBrk_Qv::Initialized() || popupOpen) {
        if (moving) input.ReleaseAction("Move");
        moving = false;
        target.reset();
        return;
    }
    const engine::Vector3 at = player->transform().position();
    if (PressWorldButtons(at) || WalkToWorldButton(at)) return;
    const double now = engine::Time::unscaledTimeAsDouble();
    if (target) {
        const float distance = Flat(at, *target);
        if (distance < bestDistance - 0.1f) {
            bestDistance = distance;
            targetSince = now;
        }
        if (distance < kArrived || now - targetSince > kGiveUpSeconds) target.reset();
    }
    if (!target) {
        const auto points = WalkTargets();
        if (points.empty()) return;
        target = points[nextTarget++ % points.size()];
        bestDistance = Flat(at, *target);
        targetSince = now;
    }
    Steer(at, *target);
}

void AutoPlayer::Steer(const engine::Vector3& at, const engine::Vector3& to) {
    // The "Move" stick is read relative to the camera's view, flattened; without a camera, world axes.
    engine::Vector3 forward{0.f, 0.f, 1.f};
    engine::Vector3 right{1.f, 0.f, 0.f};
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 f = camera->transform().forward();
        const float length = std::sqrt(f.x * f.x + f.z * f.z);
        if (length > 1e-3f) {
            forward = {f.x / length, 0.f, f.z / length};
            right = {forward.z, 0.f, -forward.x};
        }
    }
    const float dx = to.x - at.x;
    const float dz = to.z - at.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-3f) return;
    const float x = (dx * right.x + dz * right.z) / length;
    const float y = (dx * forward.x + dz * forward.z) / length;
    input.SetActionValue("Move", {x, y});
    moving = true;
}

void Odometer::AfterFrame() {
    const engine::GameObject* player = game::GameplayPlayerSeam::PlayerObject();
    if (!player) {
        last.reset();
        return;
    }
    const engine::Vector3 at = player->transform().position();
    if (last) {
        const float step = Flat(*last, at);
        if (step < kTeleport) metres += step;
    }
    last = at;
}

}  // namespace app
