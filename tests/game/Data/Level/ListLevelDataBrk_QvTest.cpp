/*
 * Feeds money to a three-step ladder and follows its level. Each call to AddMoney adds first and
 * then climbs one step at most, paying the price of the step it reaches; what is left stays for
 * the next call.
 */
#include "game/Data/Level/ListLevelDataBrk_Qv.h"

#include <gtest/gtest.h>

#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;

class LevelLadder : public testsupport::GameDataTest {
protected:
    LevelLadder() : ladder(std::make_shared<game::ListLevelDataBrk_Qv>()) {
        ladder->ID = "lvlevels";
        for (double price : {0.0, 100.0, 300.0}) {
            auto step = std::make_shared<game::LevelDataBrk_Qv>();
            step->UpgradePrice = BigNumber(price);
            ladder->Datas.push_back(step);
        }
    }
    std::shared_ptr<game::ListLevelDataBrk_Qv> ladder;
};

// The money runs 450 - 100 = 350 at level 1, then 350 - 300 = 50 at level 2. No step follows, so
// the last gain just adds up to 1050.
TEST_F(LevelLadder, ClimbsAtMostOneStepPerGainAndOnlyAddsOnTheLast) {
    std::vector<int> ups;
    auto sub = game::ListLevelDataBrk_Qv::OnUpLevel.Subscribe([&](int level) { ups.push_back(level); });
    ladder->AddMoney(BigNumber(450.0));  // enough for both steps, but one step a call
    EXPECT_EQ(ladder->CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(ladder->Money().ToDouble(), 350.0);
    // A gain of nothing still checks for a climb, so money left from the call before can buy the
    // next step.
    ladder->AddMoney(BigNumber::Zero);
    EXPECT_EQ(ladder->CurrentLevel(), 2);
    EXPECT_EQ(ladder->NextLevelData(), nullptr);
    ladder->AddMoney(BigNumber(1000.0));
    EXPECT_EQ(ladder->CurrentLevel(), 2);
    EXPECT_DOUBLE_EQ(ladder->Money().ToDouble(), 1050.0);
    EXPECT_EQ(ups, (std::vector<int>{1, 2}));
    EXPECT_EQ(ladder->CurrentLevelData(), ladder->Datas[2]);
}

// With no steps the current step is null, so callers have to check it before use.
TEST_F(LevelLadder, EmptyLadderHasNoStepAndNeverClimbs) {
    ladder->Datas.clear();
    EXPECT_EQ(ladder->CurrentLevelData(), nullptr);
    ladder->AddMoney(BigNumber(10.0));
    EXPECT_EQ(ladder->CurrentLevel(), 0);
}

}  // namespace
