/*
 * Boots the real game on a prepared save and checks what a LiveRunTally says of the run through
 * its list of labels and values. Most tests write saved values, boot, step the clock and then read
 * the list, either joined into one line or by a single label. The tally is made anew at each boot
 * and listens from before the first scene, so its counters belong to one launch. The world change
 * cases boot nothing: they raise the load event by hand on a tally of their own.
 */
#include "app/Tally/LiveRunTally.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/ServicesTest.h"

namespace {

// The fixture has the same name as the class it tests, so the member below must be spelled with
// its app namespace.
class LiveRunTally : public testsupport::ServicesTest {
protected:
    LiveRunTally() { content::RegisterAll(); }
    // A launch: its tally is made before the boot scene is built, as the program does.
    void Boot() {
        // A second emplace destroys the tally of the launch before and builds a new one, so no
        // counter carries over a relaunch.
        tally.emplace();
        runtime().Boot(content::kBootScene);
    }
    std::string Describe() const {
        // Each pair ends in a space, so a search for "money=50 " does not match money=500.
        std::string line;
        for (const auto& [label, value] : tally->Describe()) line += label + "=" + value + " ";
        return line;
    }
    std::string Count(const std::string& key) const {
        for (const auto& [label, value] : tally->Describe()) {
            if (label == key) return value;
        }
        // A label that is not in the list gives a text that equals no count, so a renamed label
        // fails the test rather than passing as zero.
        return "?";
    }
    std::optional<app::LiveRunTally> tally;
};

TEST_F(LiveRunTally, ReportsTheWorldItPlaysFromTheSave) {
    Boot();
    // No frame has been stepped yet, so the tally must be able to describe itself before there is
    // any data.
    EXPECT_NE(Describe().find("data=loading"), std::string::npos);
    StepSeconds(1.0);
    EXPECT_NE(Describe().find("data=loaded world=LavaWorld mode=LvMode money=50 "), std::string::npos)
        << Describe();
    Relaunch();
    // Saved values are written after the relaunch and before the boot, so the new launch finds
    // them when it reads its save.
    engine::PlayerPrefs::SetString("selected_world_id", "jump");
    // The text holds an amount and its step of a thousand: 1.5 at step 1 is 1500, shown as 1.50K.
    engine::PlayerPrefs::SetString("money_jump", "1.5|1");
    Boot();
    StepSeconds(1.0);
    EXPECT_NE(Describe().find("world=JumpWorld mode=WqMode money=1.50K "), std::string::npos) << Describe();
    Relaunch();
    engine::PlayerPrefs::SetString("selected_world_id", "volcano");  // a world no longer shipped
    Boot();
    StepSeconds(1.0);
    // An unknown world ID falls back to the lava world instead of leaving the run without one.
    EXPECT_NE(Describe().find("world=LavaWorld mode=LvMode"), std::string::npos) << Describe();
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(LiveRunTally, ReportsTheLoadedWorldOnlyOnceItsSceneIsIn) {
    engine::PlayerPrefs::SetString("selected_world_id", "roller");
    Boot();
    StepSeconds(1.0);
    // One second in, the scene is not there yet and the label shows a dash. Two seconds later the
    // same label must name the scene.
    EXPECT_NE(Describe().find("loaded=-"), std::string::npos) << Describe();
    StepSeconds(2.0);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "RollerWorld");
    EXPECT_NE(Describe().find("world=RollerWorld mode=JvMode"), std::string::npos) << Describe();
    EXPECT_NE(Describe().find("loaded=RollerWorld"), std::string::npos) << Describe();
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(LiveRunTally, SameSeedSameRun) {
    engine::Random::InitState(7);
    Boot();
    StepSeconds(5.0);
    const std::string first = Describe();
    Relaunch();
    // The first run has used up random numbers, so the seed is set again before the second boot.
    // Without this the two runs would start from different states.
    engine::Random::InitState(7);
    Boot();
    StepSeconds(5.0);
    EXPECT_EQ(Describe(), first) << "a launch's play time and counters are its own";
}

// The counts come from the game's own events, at once: an analytics event waits a frame before it is
// sent, and none is sent while collection is off.
TEST_F(LiveRunTally, CountsATakeAndAStrikeAsTheyHappenWhateverTheAnalyticsSend) {
    Boot();
    ASSERT_TRUE(StepUntil([] { return game::GameplayManagerBrk_Qv::Initialized(); }, 10.0));
    // With collection off, a tally that counted sent analytics events would stay at zero here.
    engine::Analytics::Get().SetAnalyticsCollectionEnabled(false);
    game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    game::WorkerBrk_Qv* worker = nullptr;
    for (const auto& candidate : game::WorkerGeneratorBrk_Qv::Ins()->workers) {
        // The list can hold empty entries, collected workers and inactive ones, so the first that
        // can still be taken is picked.
        if (candidate && !candidate->BeCollected && candidate->gameObject().activeInHierarchy()) {
            worker = candidate.get();
            break;
        }
    }
    ASSERT_TRUE(player && worker);
    worker->Collect();
    player->KnockUp({1.f, 0.f, 0.f}, 1.f, 1.f);
    // Read before another frame is stepped, so the counts must come from the calls themselves. The
    // same check a second later shows that nothing is counted twice.
    EXPECT_EQ(Count("picked"), "1");
    EXPECT_EQ(Count("keeper_strikes"), "1");
    StepSeconds(1.0);
    EXPECT_EQ(Count("picked"), "1");
    EXPECT_EQ(Count("keeper_strikes"), "1");
}

// Every house has a barrier, but only the player's counts.
TEST_F(LiveRunTally, CountsOnlyThePlayersHouseLocks) {
    Boot();
    ASSERT_TRUE(StepUntil([] { return game::GameplayManagerBrk_Qv::Initialized(); }, 10.0));
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    ASSERT_TRUE(gameplay->PlayerHouse && gameplay->RoomManager);
    // The count is compared with its value at this point, so locks made while the game started do
    // not matter.
    const std::string before = Count("house_locks");
    for (const auto& house : gameplay->RoomManager->houses) {
        if (house && house.get() != gameplay->PlayerHouse.get() && house->locker) house->locker->Lock(5.f);
    }
    StepFrame();
    EXPECT_EQ(Count("house_locks"), before) << "a bot's house";
    gameplay->PlayerHouse->locker->Lock(5.f);
    StepFrame();
    EXPECT_EQ(std::stoi(Count("house_locks")), std::stoi(before) + 1);
    // The first lock of five seconds is only a frame old, so this call extends it and the count
    // stays at one above the start.
    gameplay->PlayerHouse->locker->Lock(5.f);
    StepFrame();
    EXPECT_EQ(std::stoi(Count("house_locks")), std::stoi(before) + 1) << "a running lock extended";
}

// A launch on a save that already has speed counts only the levels it gains, and a rebirth's reset is no
// purchase.
TEST_F(LiveRunTally, CountsSpeedLevelsGainedFromWhatTheSaveHeld) {
    // Must be saved before the boot, as the level found in the save is the base from which gains
    // are counted.
    engine::PlayerPrefs::SetInt("speed_values", 5);
    Boot();
    ASSERT_TRUE(StepUntil([] { return game::DataManagerBrk_Qv::Ins() != nullptr; }, 5.0));
    auto* data = game::DataManagerBrk_Qv::Ins();
    data->SetSpeed(6);
    EXPECT_EQ(Count("speed_bought"), "1");
    // From 5 to 6 is one level. The drop to 0 adds nothing but becomes the new base, so the rise
    // to 2 adds two more and the total is 3.
    data->SetSpeed(0);
    data->SetSpeed(2);
    EXPECT_EQ(Count("speed_bought"), "3");
}

// The name serves both as the test's suffix and as what a failure prints, so it may hold only
// letters and digits.
struct WorldChangeCase {
    const char* name;
    std::vector<std::string> loads;  // world IDs, in the order their loads complete
    int changes;
    friend void PrintTo(const WorldChangeCase& c, std::ostream* os) { *os << c.name; }
};

class LiveRunTallyWorldChanges : public testsupport::ServicesTest,
                                 public testing::WithParamInterface<WorldChangeCase> {
protected:
    LiveRunTallyWorldChanges() { content::RegisterAll(); }
};

TEST_P(LiveRunTallyWorldChanges, CountsALoadOfAnotherWorldThanTheOneBefore) {
    app::LiveRunTally tally;
    for (const auto& id : GetParam().loads) {
        // Each load gets a new data object, even for the same ID, so a reload has to be recognised
        // by its ID and not by the object.
        auto world = std::make_shared<game::WorldDataBrk_Qv>();
        world->ID = id;
        game::WorldLoaderBrk_Qv::OnLoadWorldComplete.Invoke(world);
    }
    std::string changes;
    for (const auto& [label, value] : tally.Describe()) {
        if (label == "world_changes") changes = value;
    }
    EXPECT_EQ(changes, std::to_string(GetParam().changes));
}

// In the last case lava to jump is one change, the second jump none, and jump to lava another,
// which makes 2. The first load is never a change, as nothing came before it.
INSTANTIATE_TEST_SUITE_P(
    Loads, LiveRunTallyWorldChanges,
    testing::Values(WorldChangeCase{"None", {}, 0}, WorldChangeCase{"TheFirst", {"lava"}, 0},
                    WorldChangeCase{"AReload", {"lava", "lava"}, 0},
                    WorldChangeCase{"AnotherWorld", {"lava", "jump"}, 1},
                    WorldChangeCase{"ThereAndBack", {"lava", "jump", "jump", "lava"}, 2}),
    [](const testing::TestParamInfo<WorldChangeCase>& p) { return std::string(p.param.name); });

}  // namespace
