#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Component;
class InputService;
}  // namespace engine

namespace game {
class BoosterButtonBrk_Qv;
class WorkerBrk_Qv;
class WorkerHouseBrk_Qv;
}  // namespace game

namespace app {

// Whether a popup shows now, read off the screens themselves (the popups' open count follows Open and
// close calls, which a popup opened twice leaves one too high).
bool PopupShowing();

// Plays the game as a person would, for `game --autoplay`: run after each frame, it taps the mode
// menu's play button when the menu shows and otherwise walks the player between the houses' start
// points and the field's centre through the "Move" action. It reads the world only to choose where to
// go and what to tap; the same seed and start save give the same run.
class AutoPlayer {
public:
    // A long run plays this many seconds in its first world before it tries another one.
    static constexpr double kChangeWorldAfter = 360.0;

    explicit AutoPlayer(engine::InputService& input, double changeWorldAfter = kChangeWorldAfter)
        : input(input), changeWorldAfter(changeWorldAfter) {}

    void AfterFrame();
    int Taps() const { return taps; }
    // The world (by ID) whose card the first mode menu plays, instead of the saved one.
    void SetFirstWorld(std::string worldId) { firstWorld = std::move(worldId); }

private:
    // The menu's card of the world being played (else the first playable card), once the menu has
    // shown long enough for a person to read it.
    engine::Button* MenuPlayButton();
    void Tap(const engine::Button& button);
    // Once, after a while in the first world: opens the mode menu from the HUD and plays another world's
    // card. True while it has the input this frame.
    bool ChangeWorldOnce();
    engine::Button* HudModeButton() const;
    void StopWalking();
    void Walk();
    std::vector<engine::Vector3> WalkTargets() const;
    void Steer(const engine::Vector3& at, const engine::Vector3& to);
    // World buttons before the rest: false when they want nothing, and the field and the walk go on.
    bool PlayWorldButtons();
    // Stands still while a button over the player fills, taps the strength stand's button when the
    // player can pay; true while it holds the player there.
    bool PressWorldButtons(const engine::Vector3& at);
    // Walks to the own house's lock pad while the house is unlocked, and to the strength stand while
    // the world's money pays its next level; true while it steers there.
    bool WalkToWorldButton(const engine::Vector3& at);
    std::optional<engine::Vector3> WorldButtonGoal() const;
    // The player's own house first: deliver what he carries (selling the weakest worker when every slot
    // is taken), collect the fullest pile, upgrade a worker the money covers. Taps the house button the
    // player stands at; none when the house wants nothing.
    std::optional<engine::Vector3> HouseTarget();
    // Steers to what the house wants, in through its door; true while it does.
    bool HouseChores();
    // The more-slots offer a full house opens: its get button, which buys the next slot for a video.
    engine::Button* MoreSlotsButton();
    int moreSlotsTries = 0;

    // Modes: the first world's card, and the jump and roller worlds' upgrade windows.
    engine::Button* FirstWorldCard();
    // Opens the mode's upgrade window from the HUD when its notice shows and the money has some to spare,
    // buys one row, and closes it again; true while it has the input.
    bool BuyUpgrades();
    bool BuyInJumpWindow();
    bool BuyInRollerWindow();
    bool OpenUpgradeWindow();
    void TapOnce(const engine::Button& button);
    std::string firstWorld;
    bool firstWorldPlayed = false;
    double windowSeenAt = -1.0;
    bool rowTapped = false;
    double nextUpgradeAt = 0.0;
    bool TapShownFollower(const engine::Component* follower);

    // Rebirths: when the HUD's rebirth notice shows, opens the rebirth popup, claims by its button, and
    // closes it again. True while it has the input this frame.
    bool PlayRebirth();
    bool rebirthClaimTapped = false;
    double rebirthTapAt = -1.0;
    // Pets: once a pet is affordable, opens the pet window from the HUD, buys the cheapest pet it can,
    // makes sure one is equipped and closes the window. True while it has the input this frame.
    bool PlayPets();
    engine::Button* HudPetButton() const;
    bool petsDone = false;
    int petTaps = 0;
    double petWindowSeenAt = -1.0;

    double lastHouseTapAt = -1.0;
    std::optional<engine::Vector3> choreGoal;
    double choreSince = 0.0;
    double choresPausedUntil = -1.0;

    // The field: walk to the nearest free worker, tap its grab button, carry it in through the own house's
    // door to its deposit. False when there is nothing to fetch or carry, and the plain walk goes on.
    bool PlayField();
    bool CarryHome(const engine::Vector3& at);
    engine::Vector3 Doorway(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at);
    bool FetchWorker(const engine::Vector3& at);
    game::WorkerBrk_Qv* NearestFreeWorker(const engine::Vector3& at) const;

    // Boosters: takes the gift offer when it shows, and now and then taps a booster button of the HUD
    // that has stock or its video badge. True on a frame it taps or waits on the offer.
    bool PlayBoosters();
    engine::Button* GiftButton();
    game::BoosterButtonBrk_Qv* IdleBoosterButton();
    engine::Ref<game::BoosterButtonBrk_Qv> tappedBooster;
    int giftTries = 0;
    double giftSeenAt = -1.0;
    double lastBoosterTapAt = -1.0;
    size_t nextBooster = 0;
    // Lava: answers the revive popup, keeps off the lava's course while the warning line or the lava
    // shows, and buys speed in the speed window when the HUD's notice says the money allows.
    bool AnswerRevive();
    bool BuySpeed();
    bool DodgeLava();
    bool LavaDanger() const;
    bool SeesLavaDanger() const;
    struct LavaArea {
        float minX, maxX, minZ, maxZ;
    };
    // Where each zone's lava spreads, seen from above; read once a frame.
    const std::vector<LavaArea>& LavaAreas() const;
    bool InLava(const engine::Vector3& at, float margin) const;
    bool CrossesLava(const engine::Vector3& from, const engine::Vector3& to) const;
    // The lava is coming or up, and the way from `from` to `to` runs into it.
    bool OnLavaCourse(const engine::Vector3& from, const engine::Vector3& to) const;
    engine::Vector3 LavaWaypoint(const engine::Vector3& at, const engine::Vector3& goal) const;
    int reviveTaps = 0;
    double reviveTapAt = -1.0;
    double speedShopAt = -1.0;
    bool speedBoughtInWindow = false;
    bool lavaWaiting = false;
    mutable int lavaDangerFrame = -1;
    mutable bool lavaDangerNow = false;
    mutable int lavaAreasFrame = -1;
    mutable std::vector<LavaArea> lavaAreas;
    // Disasters. Bonus money: the get-money popup's video claim once it has shown a moment, its plain
    // claim when no video paid; true while the popup is up.
    bool ClaimBonusMoney();
    double bonusSeenAt = -1.0;
    double bonusTapAt = -1.0;
    int bonusTries = 0;
    // Steps out of the band a wave or tornado sweeps when one is about to reach the player; true while
    // it steers clear.
    bool DodgeDisasters();

    // Shops: a while into the lava world, claims a claimable day of the daily rewards once, then buys
    // the first locked skin of the skin shop with watched videos; each screen is closed when done.
    bool PlayShops();
    bool ClaimDaily();
    bool BuySkin();
    bool ShopsMayOpen() const;
    bool ShopsTapDue() const;
    void ShopsTap(const engine::Button& button);
    bool dailyDone = false;
    bool skinDone = false;
    int skinTaps = 0;
    int shopsHudTaps = 0;
    std::string skinTarget;
    double shopsTapAt = -1.0;

    engine::InputService& input;
    double menuSeenAt = -1.0;
    double lastTapAt = -1.0;
    int taps = 0;
    size_t nextTarget = 0;
    std::optional<engine::Vector3> target;
    double targetSince = 0.0;
    float bestDistance = 0.f;
    bool moving = false;
    double changeWorldAfter;
    bool worldChanged = false;
    double changeMenuSeenAt = -1.0;
    double lastButtonTapAt = -1.0;
    std::optional<engine::Vector3> buttonGoal;
    double buttonGoalSince = 0.0;
    float buttonGoalBest = 0.f;
    double buttonGoalsPausedUntil = -1.0;
    engine::Ref<game::WorkerBrk_Qv> fetching;
    double fetchSince = 0.0;
    float fetchBest = 0.f;
    std::set<int> unreachable;  // workers given up on, by instance ID
    bool throughDoor = false;
    bool atPorch = false;
    double homeSince = -1.0;
};

}  // namespace app
