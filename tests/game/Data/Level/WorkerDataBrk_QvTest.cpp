/*
 * Checks a worker's income and sell price as plain formulas, then ownership, the weighted rare
 * pick and the limit on rare variants at load. Own raises the count, tells the subscribers of
 * OnUpdateBoughtCount and sends an analytics event. The event's name and its speed and jump values
 * depend on the mode of the loader's world, so the world, and the player where real values matter,
 * are set up before Own is called.
 */
#include "game/Data/Level/WorkerDataBrk_Qv.h"

#include <map>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/PlayerConfigBrk_Qv.h"
#include "game/Roller/StatsData.h"
#include "game/Roller/StatsListener.h"
#include "support/ContentTest.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::WorkerDataBrk_Qv;

struct IncomeCase {
    int level;
    double income;  // of a worker earning 10 at level 0
};
class WorkerIncome : public testing::TestWithParam<IncomeCase> {};

// The cases at levels 1 and 7 fit 1.5 * 10 * level, giving 15 and 105. Level 0 and the negative
// level both pay the plain 10, and level 8 pays 114 where the line would give 120.
TEST_P(WorkerIncome, FollowsTheSlotLevelRule) {
    WorkerDataBrk_Qv worker;
    worker.Income = BigNumber(10.0);
    EXPECT_NEAR(worker.GetIncome(GetParam().level).ToDouble(), GetParam().income, 1e-4) << GetParam().level;
}

// Linear up to level 7, then the quadratic rule: level 8 pays less than a continued line would.
INSTANTIATE_TEST_SUITE_P(Cases, WorkerIncome,
                         testing::Values(IncomeCase{0, 10.0}, IncomeCase{1, 15.0}, IncomeCase{7, 105.0},
                                         IncomeCase{8, 114.0}, IncomeCase{10, 172.0}, IncomeCase{-1, 10.0}));

// Casting the loop counter relies on the rarities being numbered from 0 without gaps. The price
// differs for each, 1500 and then 3000, so a fixed sell price would not pass.
TEST(WorkerPrices, SellPriceIsHalfTheUpgradePriceWhateverTheRarity) {
    for (int rarity = 0; rarity < game::kRarityLavaCount; ++rarity) {
        WorkerDataBrk_Qv worker;
        worker.Rarity = static_cast<game::RarityLava>(rarity);
        worker.UpgradePrice = BigNumber(1500.0 * (rarity + 1));
        EXPECT_DOUBLE_EQ(worker.SellPrice().ToDouble(), 750.0 * (rarity + 1)) << rarity;
    }
}

class WorkerOwnership : public testsupport::GameDataTest {};

// Bought and owned are different questions: owning only the event variant makes the worker bought,
// while its own count stays 0.
TEST_F(WorkerOwnership, IsBoughtCountsRareAndEventVariants) {
    auto worker = MakeWorker("base", 0);
    auto rare = MakeWorker("baser1", 0);
    auto event = MakeWorker("basee5", 0);
    worker->RareWorkers = {rare};
    worker->EventWorkers = {event};
    EXPECT_FALSE(worker->IsBought());
    event->Own();
    EXPECT_TRUE(worker->IsBought());
    EXPECT_EQ(worker->OwnCount(), 0);
    EXPECT_EQ(event->OwnCount(), 1);
}

TEST_F(WorkerOwnership, OwnLogsTheEventOfTheCurrentWorldsMode) {
    AddAnalytics();
    auto world = MakeWorld("roller");
    world->IsLvMode = false;
    world->IsJvMode = true;
    AddLoader(world);
    auto worker = MakeWorker("jv01", 1);
    std::vector<int> counts;
    // The event is static and shared by all workers, so the handler checks which one raised it; -1
    // would show a call for another worker.
    auto sub = WorkerDataBrk_Qv::OnUpdateBoughtCount.Subscribe(
        [&](WorkerDataBrk_Qv& w, int count) { counts.push_back(w.ID == "jv01" ? count : -1); });
    worker->Own();
    worker->Own();
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(SentEvents("own_worker_jv"), (std::vector<std::string>(2, "worker_id=jv01 speed_=0 jump=0 ")))
        << "no player yet: the values read 0";
    // The name without a suffix belongs to the lava mode and must not be sent as well.
    EXPECT_TRUE(SentEvents("own_worker").empty());
}

// The real player, with different saved speed and jump levels in each mode, so a value read from the
// wrong mode shows.
struct OwnValuesCase {
    const char* name;
    game::GameMode mode;
    const char* event;
    const char* values;
    friend void PrintTo(const OwnValuesCase& c, std::ostream* os) { *os << c.name; }
};
class WorkerOwnValues : public WorkerOwnership, public testing::WithParamInterface<OwnValuesCase> {};

// All modes' saves are filled in each case. Lava adds its saved speed to the base, 5 + 3 = 8, and
// sends the plain jump force 12. Jump uses the _wq keys: 5 + 6 = 11 and 12 + 4 = 16. Roller sends
// the saved stat levels 7 and 2 as they are, without the config.
TEST_P(WorkerOwnValues, OwnSendsThePlayersSpeedAndJumpOfTheCurrentMode) {
    const OwnValuesCase& c = GetParam();
    // The player prefab is looked up by name further down, so the content has to be registered
    // first.
    content::RegisterAll();
    AddAnalytics();
    Add<game::DataManagerBrk_Qv>("DataManager");
    auto world = MakeWorld("w");
    // The jump mode has no flag of its own: for WqMode both comparisons are false, and that is
    // what marks it.
    world->IsLvMode = c.mode == game::GameMode::LvMode;
    world->IsJvMode = c.mode == game::GameMode::JvMode;
    AddLoader(world);
    auto* player = engine::Instantiate<game::PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
    ASSERT_NE(player, nullptr);
    // The config is held by a shared pointer, so the test changes a copy and hands that to the
    // player; writing through the original would change it for every other holder.
    auto config = std::make_shared<game::PlayerConfigBrk_Qv>(*player->configs);
    config->BaseMoveSpeed = 5;
    config->JumpForce = 12.f;
    player->configs = config;
    engine::PlayerPrefs::SetInt("speed_values", 3);
    engine::PlayerPrefs::SetInt("speed_values_wq", 6);
    engine::PlayerPrefs::SetInt("jump_values_wq", 4);
    engine::PlayerPrefs::SetInt(player->speedStats->stats->level_key(), 7);
    engine::PlayerPrefs::SetInt(player->jumpStats->stats->level_key(), 2);
    // The config and the saves are in place before this frame, so anything the player reads while
    // starting up already sees them.
    StepFrame();

    MakeWorker("w1", 0)->Own();
    EXPECT_EQ(SentEvents(c.event), std::vector<std::string>{std::string("worker_id=w1 ") + c.values});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WorkerOwnValues,
    testing::Values(OwnValuesCase{"Lava", game::GameMode::LvMode, "own_worker", "speed_=8 jump=12 "},
                    OwnValuesCase{"Jump", game::GameMode::WqMode, "own_worker_wq", "speed_=11 jump=16 "},
                    OwnValuesCase{"Roller", game::GameMode::JvMode, "own_worker_jv", "speed_=7 jump=2 "}),
    [](const auto& param) { return std::string(param.param.name); });

// The weights 70, 15, 7, 5 and 1 add up to 98, not 100, so the worker itself comes up in 70 / 98 =
// 71.4 percent of the draws. The order of RareWorkers decides which variant gets which weight.
TEST_F(WorkerOwnership, RarePickWeighsTheWorkerAndItsVariantsInListOrder) {
    auto worker = MakeWorker("base", 0);
    EXPECT_EQ(worker->GetRareWorker(), worker) << "no variants: always the worker itself";
    worker->RareWorkers = {MakeWorker("r1", 0), MakeWorker("r2", 0), MakeWorker("r3", 0),
                           MakeWorker("r4", 0)};
    // The fixed seed makes the draws repeatable. With 20000 of them the spread of the largest
    // share is about 0.003, well within the tolerance of 0.01.
    engine::Random::InitState(3);
    std::map<std::string, int> picks;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++picks[worker->GetRareWorker()->ID];
    const std::pair<const char*, double> expected[] = {
        {"base", 70}, {"r1", 15}, {"r2", 7}, {"r3", 5}, {"r4", 1}};
    for (const auto& [id, weight] : expected) {
        EXPECT_NEAR(picks[id] / double(kDraws), weight / 98.0, 0.01) << id;
    }
}

class WorkerAsset : public testsupport::ContentTest {};

// The pick has weights for four variants, so a fifth would have none; the asset is refused at
// load, with both the file and the field in the message.
TEST_F(WorkerAsset, MoreRareVariantsThanTheRarePickWeighsAreRefusedNamingTheAsset) {
    std::string variants;
    for (int i = 1; i <= 5; ++i) {
        // The pieces join to {"ID": "r1"} and so on. The variants must exist as assets, or the
        // load could fail for a missing file instead of for their number.
        Write("W/r" + std::to_string(i), R"({"ID": "r)" + std::to_string(i) + R"("})");
        variants += std::string(i > 1 ? ", " : "") + "\"W/r" + std::to_string(i) + "\"";
    }
    Write("W/base", R"({"ID": "base", "RareWorkers": [)" + variants + "]}");
    try {
        engine::Resources::Load<WorkerDataBrk_Qv>("W/base");
        FAIL() << "a worker with five rare variants loaded";
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("W/base.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("RareWorkers"), std::string::npos) << e.what();
    }
    // Four variants are the most that fit, and this reuses the ones written above.
    Write("W/four", R"({"ID": "four", "RareWorkers": ["W/r1", "W/r2", "W/r3", "W/r4"]})");
    ASSERT_NE(engine::Resources::Load<WorkerDataBrk_Qv>("W/four"), nullptr);
}

}  // namespace
