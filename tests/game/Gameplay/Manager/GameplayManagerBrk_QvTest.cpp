/*
 * Checks how the gameplay manager starts a world and looks after the player in it: handing out a
 * house, sending him home, reviving him and ending the loading wait. The fixture loads the data
 * first and leaves the world to each test, which adds its houses, then the world manager, then
 * steps a frame to start it. Whether the player was sent home is told from his position, which is
 * kept far from any house between checks. The remaining tests cover the lava restart, the player's
 * parent and the time scale shortcuts.
 */
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"
#include "support/InputDriver.h"

namespace {
using game::GameplayManagerBrk_Qv;
using game::HouseType;
using game::WorkerHouseBrk_Qv;
using game::WorldManagerBrk_Qv;

// The least the collector can carry: a worker without a slot whose actions do nothing, so the test
// sees just the manager's reaction to full hands.
class Carried : public game::CollectableWorker {
public:
    void EnterSlot(engine::Transform&) override {}
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return false; }
    void BackToLastSlot() override {}
    void BeDrop(engine::Transform&) override {}
    std::string DataID() const override { return "w0"; }
};

// The boot side (data and gameplay managers, loaded, and a bare player) and a world whose houses the test
// chooses; the player is sent home when he stands on his house's start point.
class GameplayManager : public testsupport::GameDataTest {
protected:
    GameplayManager() {
        content::RegisterAll();  // the data lists name the outfit templates
        Add<game::DataManagerBrk_Qv>("DataManager");
        // Loading takes several frames, so time is stepped until the flag is set, for at most 2 s.
        // EXPECT is used because ASSERT returns from its function and cannot be used in a
        // constructor.
        EXPECT_TRUE(StepUntil([] { return game::DataManagerBrk_Qv::Ins()->IsLoaded; }, 2.0));
        // This player is a bare component and not the prefab, so the collector has to be added and
        // linked by hand.
        player.gameObject().AddComponent<game::WorkerCollectorBrk_Qv>();
        player.workerCollector = player.GetComponent<game::WorkerCollectorBrk_Qv>();
        player.transform().SetPosition(kAway);
    }
    WorkerHouseBrk_Qv& AddHouse(float x, HouseType type = HouseType::Empty) {
        engine::GameObject& go = engine::GameObject::Create("House" + std::to_string(houses.size()));
        go.transform().SetPosition({x, 0.f, 10.f});
        engine::GameObject& start = engine::GameObject::Create("StartPoint");
        start.transform().SetParent(go.transform(), false);
        // Three units in front of the house: with the house at z 10 the start point lies at z 7,
        // well away from kAway.
        start.transform().SetLocalPosition({0.f, 0.f, -3.f});
        auto& house = go.AddComponent<WorkerHouseBrk_Qv>();
        house.StartPoint = &start.transform();
        house.type = type;
        houses.push_back(&house);
        return house;
    }
    WorldManagerBrk_Qv& AddWorld() {
        auto& world = Add<WorldManagerBrk_Qv>("WorldManager");
        world.data = MakeWorld("lava");
        // Takes the houses as they are at this moment, so AddHouse has to be called before
        // AddWorld.
        for (auto* house : houses) world.houses.emplace_back(house);
        return world;
    }
    int CountOf(HouseType type) const {
        int n = 0;
        for (auto* house : houses) n += house->type == type ? 1 : 0;
        return n;
    }

    // Then back out, so the next send is seen too.
    bool SentHome() {
        // Tests the house first, so a missing one gives false instead of a null access. The
        // position is compared exactly, since the player is placed on the point itself.
        const bool home = gameplay.PlayerHouse &&
                          player.transform().position() == gameplay.PlayerHouse->StartPoint->position();
        player.transform().SetPosition(kAway);
        return home;
    }

    static constexpr engine::Vector3 kAway{-50.f, 0.f, -50.f};
    // The manager and the player are created with the members, in this order and before the
    // constructor body, which already uses the player.
    GameplayManagerBrk_Qv& gameplay = Add<GameplayManagerBrk_Qv>("GameplayManager");
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
    std::vector<WorkerHouseBrk_Qv*> houses;
};

TEST_F(GameplayManager, WorldStartEmptiesEveryHouseAndGivesThePlayerOneAtItsStartPoint) {
    // One house of each type, so the start has to clear a bot's and a player's house before it
    // gives one away. Three houses less the player's leaves two empty.
    AddHouse(0.f, HouseType::Bot_Qv);
    AddHouse(10.f, HouseType::Player_Qv);
    AddHouse(20.f);
    int inits = 0;
    auto sub = GameplayManagerBrk_Qv::OnInitMap.Subscribe([&](WorldManagerBrk_Qv&) { ++inits; });
    auto& world = AddWorld();
    StepFrame();
    EXPECT_EQ(CountOf(HouseType::Player_Qv), 1);
    EXPECT_EQ(CountOf(HouseType::Empty), 2) << "bot houses are left empty for now";
    ASSERT_TRUE(gameplay.PlayerHouse);
    EXPECT_EQ(gameplay.PlayerHouse->type, HouseType::Player_Qv);
    EXPECT_EQ(gameplay.RoomManager.get(), &world);
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(SentHome());
}

TEST_F(GameplayManager, InitialisedHalfASecondOfUnscaledTimeAfterTheMap) {
    AddHouse(0.f);
    AddWorld();
    engine::Time::SetTimeScale(0.f);  // the loading screen's wait does not stop with the game
    // This frame starts the world and with it the half second's wait. The steps that follow stop
    // at about 0.4 s and 0.55 s, one on each side of it.
    StepFrame();
    StepSeconds(0.4);
    EXPECT_FALSE(GameplayManagerBrk_Qv::Initialized());
    StepSeconds(0.15);
    EXPECT_TRUE(GameplayManagerBrk_Qv::Initialized());
}

TEST_F(GameplayManager, WorldSetsNothingUpBeforeTheDataIsLoaded) {
    AddHouse(0.f, HouseType::Bot_Qv);
    // The fixture has already loaded the data, so the flag is taken back before the world is
    // added. The bot house then shows whether the start touched anything.
    game::DataManagerBrk_Qv::Ins()->IsLoaded = false;
    AddWorld();
    StepSeconds(1.0);
    EXPECT_EQ(CountOf(HouseType::Bot_Qv), 1);
    EXPECT_FALSE(gameplay.PlayerHouse);
    EXPECT_FALSE(gameplay.IsInitialized);
}

TEST_F(GameplayManager, NoEmptyHouseIsAnErrorNamingTheWorldAndEveryReaderCopes) {
    // Created before the world, so that it catches the error logged while the world starts.
    testsupport::LogCapture log;
    AddWorld();  // no houses at all
    StepSeconds(1.0);
    EXPECT_FALSE(gameplay.PlayerHouse);
    EXPECT_TRUE(log.Contains("world 'lava' has no empty house for the player"));
    // Each of these three calls would use the player's house. Without one they must neither fail
    // nor move the player from kAway.
    gameplay.RefreshPosition();
    gameplay.WaveKillPosition();
    gameplay.Revive();
    EXPECT_EQ(player.transform().position(), kAway);
    EXPECT_TRUE(gameplay.IsInitialized) << "the boot still ends: the player can change worlds";
}

TEST_F(GameplayManager, ResetPositionIsRefusedWhileCarryingButWaveKillAlwaysSendsHome) {
    AddHouse(0.f);
    AddWorld();
    StepFrame();
    // Besides checking the first arrival this moves the player away again, without which the
    // refused reset below would look like a successful one.
    ASSERT_TRUE(SentHome());
    auto& collector = *player.WorkerCollector();
    collector.CollectedWorker = &engine::GameObject::Create("Worker").AddComponent<Carried>();
    testsupport::LogCapture log;
    gameplay.RefreshPosition();
    EXPECT_FALSE(SentHome());
    EXPECT_TRUE(log.Contains("cant reset position!"));
    // The worker is still in the player's hands here, so this proves that the wave ignores the
    // rule that has just stopped the reset.
    gameplay.WaveKillPosition();
    EXPECT_TRUE(SentHome());
    collector.CollectedWorker = nullptr;
    gameplay.RefreshPosition();
    EXPECT_TRUE(SentHome());
}

TEST_F(GameplayManager, ReviveRevivesThePlayerAndRestartsTheLavaFromItsQuietWait) {
    auto& lava = Add<game::LavaManager_Qv>("Lava");
    engine::GameObject& marker = engine::GameObject::Create("Preview");
    lava.lavaPreviewZones.emplace_back(&marker);
    StepFrame();
    // Marker, pause and the player's state are set after the lava's first frame, so their later
    // values come from Revive and not from the lava's start. No world is added, which means this
    // has to work without a house.
    marker.SetActive(true);
    lava.isPaused = true;
    player.IsAlive = false;
    player.IsKnockedOut = true;
    gameplay.Revive();
    EXPECT_TRUE(player.IsAlive);
    EXPECT_FALSE(player.IsKnockedOut);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(lava.isPaused);
    EXPECT_TRUE(lava.mainLoopRoutine.IsRunning());
}

TEST_F(GameplayManager, ResetPlayerParentTakesThePlayerOffTheWorldsObjects) {
    engine::GameObject& ride = engine::GameObject::Create("Platform");
    player.transform().SetParent(ride.transform());
    gameplay.ResetPlayerParent();
    // The player goes under the manager's own transform, not to the top of the scene.
    EXPECT_EQ(player.transform().parent(), &gameplay.transform());
}

// A digit key and the time scale it should set together with F.
struct TimeScaleCase {
    engine::KeyCode digit;
    float scale;
};
class GameplayShortcuts : public GameplayManager, public testing::WithParamInterface<TimeScaleCase> {};

TEST_P(GameplayShortcuts, FWithADigitSetsTheTimeScaleOnlyWithAKeyboardAndDebugShortcuts) {
    using testsupport::InputDriver;
    // The keys are pressed once and never released. Between the three frames just one condition is
    // added at a time, first the keyboard and then the debug shortcuts, so each expectation tests
    // a single missing one.
    InputDriver::Press(engine::KeyCode::F);
    InputDriver::Press(GetParam().digit);
    StepFrame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "no keyboard, no shortcut";
    InputDriver::Service().SetKeyboardPresent(true);
    StepFrame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "a player's keyboard: no debug shortcut";
    InputDriver::Service().SetDebugShortcuts(true);
    StepFrame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam().scale);
}
// One slower and one faster scale, 0.1 and 5, both different from the normal 1 that the first two
// frames expect.
INSTANTIATE_TEST_SUITE_P(Keys, GameplayShortcuts,
                         testing::Values(TimeScaleCase{engine::KeyCode::Alpha1, 0.1f},
                                         TimeScaleCase{engine::KeyCode::Alpha3, 5.f}));

}  // namespace
