/*
 * Drives a run through touches and the "Move" action, deciding afresh after each frame what to do
 * next. AfterFrame tries its steps in a fixed order and the first that claims the frame ends it,
 * with the plain walk as the last resort. Tap stamps a shared time that several steps wait on
 * before tapping again, and moving records whether the stick is held, so that a step that stops
 * the player knows to release it. Goals live across frames together with a start or progress time,
 * which lets one that cannot be reached be dropped after a few seconds.
 */
#include "app/AutoPlayer.h"

#include <cmath>

#include "content/Builders/HouseCounters.h"
#include "content/Builders/ModeWorld.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/GetMoreSlotGUI.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeButtonPointBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldSellButtonBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace app {
namespace {
constexpr double kReadMenuSeconds = 1.0;  // a person looks at the menu before tapping
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
constexpr float kArrived = 1.5f;          // metres from a target
constexpr float kPorch = 3.f;             // metres in front of a door
constexpr double kGiveUpSeconds = 6.0;    // no progress toward a target for this long: the next one
// How long the house is left alone after a chore was given up, so that the field gets its turn.
constexpr double kChorePauseSeconds = 20.0;
constexpr double kCollectWorth = 20.0;  // a pile worth the walk
// An upgrade priced 50 is bought only from 100 on, which leaves at least 50 over.
constexpr float kUpgradeMargin = 2.f;   // upgrade only with money to spare for the next deposit

// Distance on the ground plane: height is left out, so a target on a step above the player still
// counts as reached.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Null counts as not showing, so callers can pass a lookup's result straight in. A component under
// an inactive parent is hidden too.
bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
}  // namespace

// Picks the first world's card if there is one, then the card of the current world, then the first
// playable card. The reading pause starts over whenever the menu has been hidden, so each opening
// gets its own.
engine::Button* AutoPlayer::MenuPlayButton() {
    auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    if (!Showing(menu) || !menu->listItem) {
        menuSeenAt = -1.0;
        return nullptr;
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    if (menuSeenAt < 0.0) menuSeenAt = now;
    if (now - menuSeenAt < kReadMenuSeconds) return nullptr;
    if (engine::Button* first = FirstWorldCard()) return first;
    const auto current = game::WorldLoaderBrk_Qv::CurrentWorld();
    engine::Button* fallback = nullptr;
    // The loop runs on after a fallback is found, since the current world's card may come later in
    // the list.
    for (const auto& card : menu->listItem->usingItems) {
        if (!card || !card->HasStarted() || !card->playButton || !Showing(card->playButton.get())) continue;
        if (current && card->HoldingData() && card->HoldingData()->HasSameID(*current))
            return card->playButton.get();
        if (!fallback) fallback = card->playButton.get();
    }
    return fallback;
}

// Touches the middle of the button, the mean of its four corners: x values 100, 100, 300 and 300
// give 200. Finger down and up go in together. Without a rect nothing is sent and lastTapAt stays
// as it was, so the caller may try again next frame.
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

// Dropping the target as well makes the next Walk take the following point instead of resuming the
// old one.
void AutoPlayer::StopWalking() {
    if (moving) input.ReleaseAction("Move");
    moving = false;
    target.reset();
}

// Each kind of world has its own HUD, so all three are looked up and the first mode button that
// shows is taken.
engine::Button* AutoPlayer::HudModeButton() const {
    engine::Button* buttons[] = {nullptr, nullptr, nullptr};
    if (auto* lava = engine::FindObjectOfType<game::PlayGUIBrk_Qv>()) buttons[0] = lava->modeButton.get();
    if (auto* jump = engine::FindObjectOfType<game::PlayGUI_Qv>()) buttons[1] = jump->modeButton.get();
    if (auto* roller = engine::FindObjectOfType<game::PlayGUI_Jv>()) buttons[2] = roller->modeButton.get();
    for (engine::Button* button : buttons) {
        if (Showing(button)) return button;
    }
    return nullptr;
}

// Works over many frames: it taps the HUD's mode button, waits for the menu, lets it be read, then
// taps a card. The start time is compared with the unscaled clock itself, not with the time spent
// in a world.
bool AutoPlayer::ChangeWorldOnce() {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (worldChanged || now < changeWorldAfter) return false;
    auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    if (Showing(menu) && menu->listItem) {
        if (changeMenuSeenAt < 0.0) changeMenuSeenAt = now;
        StopWalking();
        if (now - changeMenuSeenAt < kReadMenuSeconds) return true;
        const auto current = game::WorldLoaderBrk_Qv::CurrentWorld();
        for (const auto& card : menu->listItem->usingItems) {
            if (!card || !card->HasStarted() || !card->playButton || !Showing(card->playButton.get()))
                continue;
            // Without a current world any card that holds data will do; otherwise the world being
            // played is passed over.
            if (!card->HoldingData() || (current && card->HoldingData()->HasSameID(*current))) continue;
            Tap(*card->playButton);
            worldChanged = true;
            return true;
        }
        worldChanged = true;  // no other world is playable: the run stays
        return false;
    }
    changeMenuSeenAt = -1.0;
    if (!game::GameplayManagerBrk_Qv::Initialized() || PopupShowing()) return false;
    engine::Button* mode = HudModeButton();
    if (!mode) return false;
    StopWalking();
    // The frame is claimed even when the tap has to wait, so no other step walks off or taps while
    // the menu is on its way.
    if (lastTapAt < 0.0 || now - lastTapAt >= kTapAgainSeconds) Tap(*mode);
    return true;
}

bool PopupShowing() { return engine::FindObjectOfType<HjExtension::GUI::BasePopupGUI>() != nullptr; }

// The order is the priority. Menus and popups come before anything that moves the player, and
// dodging comes before errands, so danger interrupts a chore but not the answer to a popup. A step
// placed below one that returns true does not run that frame.
void AutoPlayer::AfterFrame() {
    if (AnswerRevive()) return;
    if (ChangeWorldOnce()) return;
    if (engine::Button* play = MenuPlayButton()) {
        if (moving) {
            input.ReleaseAction("Move");
            moving = false;
        }
        // A negative lastTapAt means nothing has been tapped yet, so the first tap need not wait.
        if (lastTapAt < 0.0 || engine::Time::unscaledTimeAsDouble() - lastTapAt >= kTapAgainSeconds)
            Tap(*play);
        return;
    }
    if (engine::Button* more = MoreSlotsButton()) {
        if (lastTapAt < 0.0 || engine::Time::unscaledTimeAsDouble() - lastTapAt >= kTapAgainSeconds)
            Tap(*more);
        return;
    }
    if (ClaimBonusMoney()) return;
    if (PlayBoosters()) return;
    if (PlayRebirth()) return;
    if (PlayShops()) return;
    if (BuySpeed() || DodgeLava()) return;
    if (DodgeDisasters()) return;
    if (BuyUpgrades()) return;
    if (PlayPets()) return;
    if (PlayWorldButtons()) return;
    if (HouseChores()) return;
    if (PlayField()) return;
    Walk();
}

// With houses A and B and the field F the list is F, A, F, B, and Walk's wrap-around leads from B
// back to F. Without a field only the houses are left; without a world the list is empty.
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

// Keeps one target until it is reached or stops getting nearer, then takes the next in the list
// within the same frame, so the player does not pause between two.
void AutoPlayer::Walk() {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    const bool popupOpen = PopupShowing();
    if (!player || !game::GameplayManagerBrk_Qv::Initialized() || popupOpen) {
        if (moving) input.ReleaseAction("Move");
        moving = false;
        target.reset();
        return;
    }
    const engine::Vector3 at = player->transform().position();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (target) {
        const float distance = Flat(at, *target);
        // Only a gain of more than 0.1 m on the best distance restarts the clock: from a best of
        // 10.0, 9.95 does not count but 9.8 does. The best stays put meanwhile, so small steps add
        // up, while jittering against a wall does not.
        if (distance < bestDistance - 0.1f) {
            bestDistance = distance;
            targetSince = now;
        }
        if (distance < kArrived || now - targetSince > kGiveUpSeconds) target.reset();
    }
    if (!target) {
        const auto points = WalkTargets();
        if (points.empty()) return;
        // The counter keeps growing and is wrapped by the current size, so the list may change
        // length between two picks. The empty check above must come first, as the remainder by
        // zero is undefined.
        target = points[nextTarget++ % points.size()];
        bestDistance = Flat(at, *target);
        targetSince = now;
    }
    Steer(at, *target);
}

// Turns the way to a point into a stick direction and holds it there. The stick stays pushed after
// this returns, so whoever wants the player to stand must release the action and clear moving.
void AutoPlayer::Steer(const engine::Vector3& at, const engine::Vector3& to) {
    // The "Move" stick is read relative to the camera's view, flattened; without a camera, world axes.
    engine::Vector3 forward{0.f, 0.f, 1.f};
    engine::Vector3 right{1.f, 0.f, 0.f};
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 f = camera->transform().forward();
        const float length = std::sqrt(f.x * f.x + f.z * f.z);
        // A camera looking straight down has no direction on the ground; the world axes then stay
        // in use and the division by zero is avoided.
        if (length > 1e-3f) {
            forward = {f.x / length, 0.f, f.z / length};
            // A quarter turn of forward on the ground: (0, 0, 1) gives (1, 0, 0), and (1, 0, 0)
            // gives (0, 0, -1).
            right = {forward.z, 0.f, -forward.x};
        }
    }
    const float dx = to.x - at.x;
    const float dz = to.z - at.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-3f) return;
    // The two dot products split the way into sideways and ahead, and dividing by its length makes
    // it a full push whatever the distance. With the camera facing +x, a target at +x gives the
    // stick (0, 1).
    const float x = (dx * right.x + dz * right.z) / length;
    const float y = (dx * forward.x + dz * forward.z) / length;
    input.SetActionValue("Move", {x, y});
    moving = true;
}

// True means the button is on screen, not that it was tapped just now. The pause has its own
// clock, lastHouseTapAt, so taps made elsewhere do not hold it up.
bool AutoPlayer::TapShownFollower(const engine::Component* follower) {
    const auto* shown = dynamic_cast<const game::FollowTransformButtonBrk_Qv*>(follower);
    if (!shown || !shown->button || !Showing(shown->button.get())) return false;
    const double now = engine::Time::unscaledTimeAsDouble();
    if (lastHouseTapAt >= 0.0 && now - lastHouseTapAt < kTapAgainSeconds) return true;
    Tap(*shown->button);
    lastHouseTapAt = now;
    return true;
}

// Carrying comes first, then the fullest pile, then an upgrade. It both taps and names a place:
// while the button does not show yet the tap does nothing, and the returned position brings the
// player to where it may.
std::optional<engine::Vector3> AutoPlayer::HouseTarget() {
    const game::GameplayManagerBrk_Qv* gameplay = game::GameplayManagerBrk_Qv::Ins();
    game::WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!home) return std::nullopt;
    if (game::PlayerBrk_Qv::Carrying()) {
        if (home->HasAvailableSlot()) {
            const engine::Transform* deposit = home->transform().Find(content::kDepositTriggerPath);
            if (deposit) return deposit->position();
            return std::nullopt;
        }
        // Every open slot is taken: make room by selling the worker that earns least.
        game::WorkerSlotBrk_Qv* weakest = home->GetCheapestSlot();
        if (!weakest || !weakest->sellButton || !weakest->sellButton->Interactable()) return std::nullopt;
        TapShownFollower(weakest->sellButton->Shown());
        return weakest->sellButton->transform().position();
    }
    game::WorkerSlotBrk_Qv* fullest = nullptr;
    for (game::WorkerSlotBrk_Qv* slot : home->GetUsingSlots()) {
        // A pile of exactly 20 is left; only more than that is worth the walk.
        if (slot->GetMoneyEarned() <= foundation::BigNumber(kCollectWorth)) continue;
        // Strictly less, so of two equal piles the earlier slot is kept.
        if (!fullest || fullest->GetMoneyEarned() < slot->GetMoneyEarned()) fullest = slot;
    }
    // A fullest slot without a money producer gives nowhere to walk to, so the upgrades are looked
    // at instead.
    if (fullest && fullest->moneyProducer) return fullest->moneyProducer->transform().position();
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    if (!world) return std::nullopt;
    for (game::WorkerSlotBrk_Qv* slot : home->GetUsingSlots()) {
        game::UpgradeButtonPointBrk_Qv* upgrade = slot->upgradeButton.get();
        if (!upgrade || !upgrade->Interactable() || world->Money() < slot->upgradePrice * kUpgradeMargin)
            continue;
        TapShownFollower(upgrade->Shown());
        return upgrade->transform().position();
    }
    return std::nullopt;
}

// Returns the button to tap, while AfterFrame does the tapping. The count of tries goes back to
// zero once the offer is hidden, so each new offer gets its own try at the video.
engine::Button* AutoPlayer::MoreSlotsButton() {
    auto* offer = engine::FindObjectOfType<game::GetMoreSlotGUI>();
    if (!Showing(offer)) {
        moreSlotsTries = 0;
        return nullptr;
    }
    // Try the video once; when none plays, close the offer and go on.
    if (moreSlotsTries == 0 && offer->getButton && Showing(offer->getButton.get())) {
        // This is the same condition AfterFrame tests before it taps, so a try is counted only on
        // a frame whose tap goes out. Afterwards the close buttons are returned, and the shared
        // pause gives the video time to start.
        if (lastTapAt < 0.0 || engine::Time::unscaledTimeAsDouble() - lastTapAt >= kTapAgainSeconds)
            ++moreSlotsTries;
        return offer->getButton.get();
    }
    for (const auto& close : offer->closeButtons) {
        if (close && Showing(close.get())) return close.get();
    }
    return nullptr;
}

bool AutoPlayer::HouseChores() {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!player || !home || !home->StartPoint || !game::GameplayManagerBrk_Qv::Initialized() ||
        PopupShowing())
        return false;
    // Delivering is the field play's walk home; the house only asks for room when it is full.
    if (game::PlayerBrk_Qv::Carrying() && home->HasAvailableSlot()) return false;
    const double now = engine::Time::unscaledTimeAsDouble();
    if (now < choresPausedUntil) return false;
    const auto goal = HouseTarget();
    if (!goal) return false;
    // A goal that shifts by up to 0.5 m is still the same chore and keeps its clock. Nothing here
    // measures progress: the clock runs from the chore's start, with the walk to it included.
    if (!choreGoal || Flat(*choreGoal, *goal) > 0.5f) {
        choreGoal = goal;
        choreSince = now;
    } else if (now - choreSince > kGiveUpSeconds) {
        // A chore that does not get done (a pile out of reach, a button that does not show) waits.
        choreGoal.reset();
        choresPausedUntil = now + kChorePauseSeconds;
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    // In through the door: the house's side walls stand between the field and its slots.
    const engine::Vector3 local = home->transform().InverseTransformPoint(at);
    // Measured in the house's own axes around its origin, so the test holds whichever way the
    // house is turned.
    const bool inside = std::abs(local.x) < content::kWorkerHouseSize * 0.5f &&
                        std::abs(local.z) < content::kWorkerHouseSize * 0.5f;
    const engine::Vector3 to = inside ? *goal : Doorway(*home, at);
    // Standing still still claims the frame; otherwise the field play would walk the player off
    // before the pile or button is dealt with. The chore's clock ends the wait.
    if (Flat(at, to) < 0.3f) {
        if (moving) input.ReleaseAction("Move");
        moving = false;
        return true;
    }
    Steer(at, to);
    return true;
}

// Splits the field into carrying and fetching. Empty hands clear the door and waiting state, so
// the next worker carried home starts again from the door.
bool AutoPlayer::PlayField() {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player || !game::GameplayManagerBrk_Qv::Initialized() || PopupShowing()) return false;
    const engine::Vector3 at = player->transform().position();
    if (game::PlayerBrk_Qv::Carrying()) return CarryHome(at);
    throughDoor = false;
    homeSince = -1.0;
    return FetchWorker(at);
}

// In through the door first: a straight line to the deposit at the back would run into a side wall.
// From outside, the door by way of a spot in front of it: a player beside the house would otherwise walk
// into its side wall.
engine::Vector3 AutoPlayer::Doorway(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at) {
    // StartPoint must not be null; both callers check it before they come here.
    const engine::Vector3 door = house.StartPoint->position();
    engine::Vector3 out = door - house.transform().position();
    out.y = 0.f;
    const float length = std::sqrt(out.x * out.x + out.z * out.z);
    if (length < 1e-3f) return door;
    // The porch lies 3 m beyond the door, on the line out from the house's centre: centre (0, 0,
    // 0) and door (0, 0, 5) give (0, 0, 8).
    const engine::Vector3 porch = door + out * (kPorch / length);
    // Two distances keep the choice from flipping: the porch counts as reached within 1.5 m and is
    // forgotten only beyond 4.5 m. The door is 3 m from the porch, so walking from one to the
    // other stays within that; with a single limit the player would turn back halfway.
    if (Flat(at, porch) > kPorch + kArrived) atPorch = false;
    if (Flat(at, porch) < kArrived) atPorch = true;
    return atPorch ? door : porch;
}

// Walks the worker in over two targets, the door and then the StealPoint inside. Any fetch in
// progress is dropped, since the hands are full.
bool AutoPlayer::CarryHome(const engine::Vector3& at) {
    fetching.reset();
    unreachable.clear();  // pooled workers come back elsewhere under the same identity
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!house || !house->StartPoint || !house->StealPoint) return false;
    const double now = engine::Time::unscaledTimeAsDouble();
    // Stays set until the hands are empty. Without it the player would be sent back to the door as
    // soon as he was more than 1.5 m past it.
    if (!throughDoor && Flat(at, house->StartPoint->position()) < kArrived) throughDoor = true;
    const engine::Vector3 to = throughDoor ? house->StealPoint->position() : Doorway(*house, at);
    if (Flat(at, to) < kArrived) {
        if (moving) input.ReleaseAction("Move");
        moving = false;
        // Set at the first arrival and kept for as long as this worker is carried, so the wait is
        // counted once and not anew at each arrival.
        if (homeSince < 0.0) homeSince = now;
        // A full house keeps the worker in hand: walk on as before rather than stand forever.
        return now - homeSince < kGiveUpSeconds;
    }
    Steer(at, to);
    return true;
}

// Sticks with one worker across frames instead of taking the nearest each time, which could send
// the player back and forth between two at similar distances.
bool AutoPlayer::FetchWorker(const engine::Vector3& at) {
    const double now = engine::Time::unscaledTimeAsDouble();
    game::WorkerBrk_Qv* worker = fetching.get();
    // The chosen worker may have been collected or switched off since the last frame; another is
    // then picked below.
    if (worker && (worker->BeCollected || !worker->gameObject().activeInHierarchy())) worker = nullptr;
    if (worker) {
        const float distance = Flat(at, worker->transform().position());
        // The same progress rule as in Walk, but here a worker that is given up is remembered, or
        // the nearest search would return it at once.
        if (distance < fetchBest - 0.1f) {
            fetchBest = distance;
            fetchSince = now;
        }
        if (now - fetchSince > kGiveUpSeconds) {
            unreachable.insert(worker->GetInstanceID());
            worker = nullptr;
        }
    }
    if (!worker) {
        worker = NearestFreeWorker(at);
        // When only workers given up on are left, all of them get another chance, since a way that
        // was blocked may be open by now. Those across the lava's course stay excluded.
        if (!worker && !unreachable.empty()) {
            unreachable.clear();
            worker = NearestFreeWorker(at);
        }
        fetching = worker;
        if (!worker) return false;
        fetchBest = Flat(at, worker->transform().position());
        fetchSince = now;
    }
    // Standing in its grab button's volume shows the button on screen: a tap takes the worker.
    const auto* point = worker->buyButton.get();
    const auto* follower = point ? point->Shown() : nullptr;
    const engine::Button* grab = follower ? follower->button.get() : nullptr;
    // Stands still as long as the button shows, even between taps, because walking on could leave
    // the volume that shows it.
    if (grab && Showing(grab)) {
        if (moving) input.ReleaseAction("Move");
        moving = false;
        if (lastTapAt < 0.0 || now - lastTapAt >= kTapAgainSeconds) Tap(*grab);
        return true;
    }
    Steer(at, worker->transform().position());
    return true;
}

// One pass over the generator's workers, null when none qualifies. Equal distances keep the
// earlier worker, which helps the same seed give the same run.
game::WorkerBrk_Qv* AutoPlayer::NearestFreeWorker(const engine::Vector3& at) const {
    const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
    if (!generator) return nullptr;
    game::WorkerBrk_Qv* nearest = nullptr;
    float best = 0.f;
    for (const auto& ref : generator->workers) {
        game::WorkerBrk_Qv* worker = ref.get();
        if (!worker || worker->BeCollected || !worker->gameObject().activeInHierarchy()) continue;
        if (unreachable.contains(worker->GetInstanceID())) continue;
        // Judged from where the player stands now, so a worker skipped here can qualify once he
        // has moved or the danger is over.
        if (OnLavaCourse(at, worker->transform().position())) continue;
        const float distance = Flat(at, worker->transform().position());
        // The first candidate is taken whatever its distance, so the starting value of best does
        // not matter.
        if (!nearest || distance < best) {
            nearest = worker;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace app
