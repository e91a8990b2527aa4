/*
 * Checks which worker of a ladder counts as the highest bought, which one comes next, and which
 * ones a bot may buy at a given level. The first two follow the owned counts; the bot's choice
 * follows the level passed in and MaxLevelGap.
 */
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"

#include <gtest/gtest.h>

#include "support/GameDataTest.h"

namespace {

class WorkerLadder : public testsupport::GameDataTest {
protected:
    std::shared_ptr<game::ListWorkerDataBrk_Qv> ladder = MakeLadder(5);
    std::string Ids(const std::vector<WorkerPtr>& workers) const {
        std::string out;
        for (const auto& w : workers) out += w->ID + " ";
        return out;
    }
};

// With nothing owned the first worker still stands as the highest. Owning only the variant w2r1
// counts as w2, so w3 is next; owning w4 would lead to a sixth worker, which does not exist.
TEST_F(WorkerLadder, HighestBoughtCountsVariantsAndTheNextStopsAtTheTop) {
    EXPECT_EQ(ladder->GetHighestBought()->ID, "w0");
    EXPECT_EQ(ladder->GetNextBuyWorker()->ID, "w1");
    auto variant = MakeWorker("w2r1", 2);
    ladder->Datas[2]->RareWorkers = {variant};
    variant->SetOwnCount(1);
    EXPECT_EQ(ladder->GetHighestBought()->ID, "w2");
    EXPECT_EQ(ladder->GetNextBuyWorker()->ID, "w3");
    ladder->Datas[4]->SetOwnCount(1);
    EXPECT_EQ(ladder->GetNextBuyWorker()->ID, "w4") << "clamped to the ladder";
}

// Both ends count: level 1 with a gap of 2 covers 1 to 3, and level 4 would reach 6 but stops at
// the last worker.
TEST_F(WorkerLadder, BotsBuyWithinTheLevelGap) {
    ladder->MaxLevelGap = 2;
    EXPECT_EQ(Ids(ladder->GetBotBuyableWorkers(1)), "w1 w2 w3 ");
    EXPECT_EQ(Ids(ladder->GetBotBuyableWorkers(4)), "w4 ");
    EXPECT_TRUE(ladder->CanBotBuy(1, *ladder->Datas[3]));
    EXPECT_FALSE(ladder->CanBotBuy(1, *ladder->Datas[4]));
}

TEST_F(WorkerLadder, EmptyLadderGivesNone) {
    ladder->Datas.clear();
    EXPECT_EQ(ladder->GetHighestBought(), nullptr);
    EXPECT_EQ(ladder->GetNextBuyWorker(), nullptr);
    EXPECT_TRUE(ladder->GetBotBuyableWorkers(0).empty());
}

}  // namespace
