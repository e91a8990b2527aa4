/*
 * Steps the lava play screen frame by frame and checks what it shows for the lava events, the
 * player's speed, the money, a carried worker and the rebirths. The fixture builds world, loader,
 * data, player and screen and runs one frame once the references are wired. Most tests then change
 * one input, step a frame and read which objects are active, since the screen refreshes these in
 * its frame update. The warning line is different: it reacts at once to static events and hides
 * itself after a delay.
 */
#include "game/GUI/PlayGUIBrk_Qv.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/Widgets/ToggleButton.h"
#include "game/GUI/SlowButton_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::LavaManager_Qv;
using game::PlayGUIBrk_Qv;

// The slot and drop calls do nothing, so a test controls what the screen sees through the stolen
// flag alone.
class CarriedWorker : public game::CollectableWorker {
public:
    bool stolen = false;
    void EnterSlot(engine::Transform&) override {}
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return stolen; }
    void BackToLastSlot() override {}
    void BeDrop(engine::Transform&) override {}
    std::string DataID() const override { return "w0"; }
};

// The lava HUD over a bare player (speed value 5 + the saved level) in a world with money to set.
class LavaHud : public testsupport::GameDataTest {
protected:
    LavaHud() {
        screen.slowButton = &engine::GameObject::Create("Slow");
        screen.speedNoti = &engine::GameObject::Create("SpeedNoti");
        screen.dropButton = &engine::GameObject::Create("Drop");
        screen.teleButton = &engine::GameObject::Create("Tele");
        screen.lavaWarningText = &engine::GameObject::Create("Warning").AddComponent<engine::Text>();
        // Starts hidden, so that a visible line in the test can only come from an event.
        screen.lavaWarningText->gameObject().SetActive(false);
        player.workerCollector =
            &engine::GameObject::Create("Collector").AddComponent<game::WorkerCollectorBrk_Qv>();
        StepFrame();
    }
    // An empty reference counts as not shown, which lets tests ask about objects they have not
    // wired.
    bool Shown(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }
    // Takes the final speed value and saves the level that leads to it: with a base of 5, a value
    // of 45 is saved as level 40.
    void SetSpeedValue(int value) { data.SetSpeed(value - player.configs->BaseMoveSpeed); }

    // Members are built from top to bottom, so the world exists when the loader takes it, and the
    // data and the player exist before the screen.
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("lava");
    game::WorldLoaderBrk_Qv& loader = AddLoader(world);
    game::DataManagerBrk_Qv& data = Add<game::DataManagerBrk_Qv>("Data");
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
    PlayGUIBrk_Qv& screen = Add<PlayGUIBrk_Qv>("Screen");
};

TEST_F(LavaHud, WarningLineFollowsTheLavaEventsAndHidesTwoSecondsAfterTheRiseOrTheLastFrozenSecond) {
    struct LineCase {
        const char* event;
        float value;
        const char* text;
        engine::Color colour;
        bool shownAfter;  // still shown 2.1 s later
    };
    const engine::Color white{1.f, 1.f, 1.f, 1.f}, red{1.f, 0.f, 0.f, 1.f}, cyan{0.f, 1.f, 1.f, 1.f};
    // Seconds are rounded up, so 4.2 reads 5s and 1.5 reads 2s, while a whole 5 stays 5s. Only a
    // frozen line that has come down to 1 starts the hide delay, which is why 1.5 is still up
    // after 2.1 s. For "start" the value is the number of the lava level.
    const LineCase cases[] = {
        {"countdown", 4.2f, "Lava will rise in 5s", white, true},
        {"countdown", 5.f, "Lava will rise in 5s", white, true},
        {"start", 2.f, "Lava rising! Difficulty: Hard", red, false},
        {"start", 3.f, "Lava rising! Difficulty: Overflow", red, false},
        {"frozen", 1.f, "Lava Frozen! Resuming in 1s", cyan, false},
        {"frozen", 1.5f, "Lava Frozen! Resuming in 2s", cyan, true},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string event = c.event;
        // The events are static, so they can be raised without a lava manager in the scene.
        if (event == "countdown") LavaManager_Qv::OnLavaCountdown.Invoke(c.value);
        if (event == "start") LavaManager_Qv::OnLavaStart.Invoke(static_cast<game::LavaLevel>(c.value));
        if (event == "frozen") LavaManager_Qv::OnLavaFrozen.Invoke(c.value);
        EXPECT_TRUE(screen.lavaWarningText->gameObject().activeSelf());
        EXPECT_EQ(screen.lavaWarningText->text, c.text);
        EXPECT_EQ(screen.lavaWarningText->color, c.colour);
        StepSeconds(2.1);
        EXPECT_EQ(screen.lavaWarningText->gameObject().activeSelf(), c.shownAfter);
        // Countdown lines stay up, so the line is hidden by hand; otherwise the next case could
        // not tell that its own event showed it.
        screen.lavaWarningText->gameObject().SetActive(false);
    }
}

TEST_F(LavaHud, ShowsTheSlowToggleAboveSpeed44AndTheSpeedNoticeOnlyWhenMoneyExceedsTheNextPrice) {
    struct FrameCase {
        int speed;
        double moneyOverPrice;
        bool slow;
        bool noti;
    };
    // The slow toggle needs a speed above 44, so 45 is the first value that shows it. Money equal
    // to the price is not enough for the notice here; it takes at least a little more.
    const FrameCase cases[] = {{44, 1.0, false, true},
                               {45, 1.0, true, true},
                               {45, 0.0, true, false},
                               {7, 0.0, false, false},
                               {7, -1.0, false, false}};
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.speed);
        SetSpeedValue(c.speed);
        const BigNumber price = PlayGUIBrk_Qv::GetTotalCost(c.speed, c.speed + 1);
        // A negative entry means no money at all, not one less than the price.
        world->SetMoney(c.moneyOverPrice < 0.0 ? BigNumber(0.0) : price + BigNumber(c.moneyOverPrice));
        StepFrame();
        EXPECT_EQ(Shown(screen.slowButton), c.slow);
        EXPECT_EQ(Shown(screen.speedNoti), c.noti) << "money " << world->Money().ToDouble();
    }
}

TEST_F(LavaHud, CarryControlsShowOnlyWhileAWorkerNotYetStolenIsCarried) {
    auto& worker = engine::GameObject::Create("Worker").AddComponent<CarriedWorker>();
    // At this point the collector holds no worker, so the screen has to cope with an empty
    // CollectedWorker.
    StepFrame();
    EXPECT_FALSE(Shown(screen.dropButton));
    player.workerCollector->CollectedWorker = &worker;
    StepFrame();
    EXPECT_TRUE(Shown(screen.dropButton) && Shown(screen.teleButton));
    worker.stolen = true;
    StepFrame();
    EXPECT_FALSE(Shown(screen.dropButton) || Shown(screen.teleButton));
}

TEST_F(LavaHud, RebirthNoticeShowsWhenTheNextRebirthsSpeedIsReachedAndHidesOnceAllAreOwned) {
    auto rebirths = std::make_shared<game::ListRebirthData_Qv>();
    auto rebirth = std::make_shared<game::RebirthData_Qv>();
    rebirth->ID = "rebirth_1";
    rebirth->RequireSpeed = 20;
    rebirths->Datas.push_back(rebirth);
    world->AllRebirths = rebirths;
    // Wired in this test only; the other tests step the same frames with the reference left empty.
    screen.rebirthNoti = &engine::GameObject::Create("RebirthNoti");
    SetSpeedValue(19);
    StepFrame();
    EXPECT_FALSE(Shown(screen.rebirthNoti));
    // The requirement is compared with the full speed value, base included: 20 is reached with a
    // saved level of only 15.
    SetSpeedValue(20);
    StepFrame();
    EXPECT_TRUE(Shown(screen.rebirthNoti));
    rebirth->Own("");
    StepFrame();
    EXPECT_FALSE(Shown(screen.rebirthNoti)) << "no next rebirth";
}

// The toggle is reset each time the HUD shows it again; it must not read "off" for a slowed player.
TEST_F(LavaHud, SlowToggleShowsThePlayersSlowWalkWhenItReappears) {
    engine::GameObject& go = engine::GameObject::Create("SlowToggle");
    // The toggle's button is used below without being assigned here, so it has to be found on the
    // same object.
    go.AddComponent<engine::Button>();
    auto& toggle = go.AddComponent<HjExtension::GUI::ToggleButton>();
    auto& slow = go.AddComponent<game::SlowButton_Qv>();
    slow.toggle = toggle;
    StepFrame();
    toggle.button->onClick.Invoke();
    EXPECT_TRUE(player.IsSlowDown);
    EXPECT_TRUE(toggle.isActive);
    // Switching the object off and on stands in for the HUD hiding and showing it, which is when
    // the toggle resets itself.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(toggle.isActive) << "the player is still slowed";
    // Had the toggle come back as off, this click would have turned the slow walk on again and a
    // second one would be needed.
    toggle.button->onClick.Invoke();
    EXPECT_FALSE(player.IsSlowDown) << "one click turns the slow walk off";
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_FALSE(toggle.isActive);
}

}  // namespace
