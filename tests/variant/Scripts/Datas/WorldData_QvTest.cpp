/*
 * Tracks a world's money through earning and spending, and the choice of the world to play. Money
 * in hand and the total earned are separate sums: getting raises both, spending lowers only the
 * first. The fixture records the events in one list so that their order can be compared with the
 * saved values.
 */
#include "variant/Scripts/Datas/WorldData_Qv.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"

namespace {
using variant::WorldData_Qv;

class WorldData : public testsupport::VariantTest {
protected:
    WorldData() {
        subs.push_back(WorldData_Qv::OnChangeMoney.Subscribe(
            [this](const BigNumber& money) { heard.push_back("money " + money.ToString()); }));
        subs.push_back(WorldData_Qv::OnGetMoney.Subscribe([this](const BigNumber& amount, int coins) {
            heard.push_back("got " + amount.ToString() + " x" + std::to_string(coins));
        }));
    }
    std::vector<std::string> heard;
    // Declared after heard and so destroyed before it, which keeps the vector alive for as long as
    // the callbacks that write to it are subscribed.
    std::vector<engine::Subscription> subs;
};

TEST_F(WorldData, AFreshPlayerHasTheDefaultMoneyAndHasEarnedNothing) {
    auto world = MakeWorld("town");
    EXPECT_EQ(world->Money().ToString(), "50");
    EXPECT_EQ(world->TotalMoneyEarned().ToString(), "0");
    // Reading the default must not save it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("money_town"));
}

TEST_F(WorldData, GettingSavesBothSumsThenAnnouncesTheNewMoneyBeforeTheAmount) {
    auto world = MakeWorld("town");
    // The default 50 plus 25 makes 75 in hand, but the total earned is 25 because the starting
    // money does not count as earned.
    world->Get(BigNumber(25.0), 3);
    EXPECT_EQ(world->Money().ToString(), "75");
    EXPECT_EQ(world->TotalMoneyEarned().ToString(), "25");
    EXPECT_EQ(heard, (std::vector<std::string>{"money 75", "got 25 x3"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("money_earned_town"), "25|0");
}

TEST_F(WorldData, SpendingPaysWhatTheMoneyCoversAndNothingMore) {
    auto world = MakeWorld("town");
    // Half a unit above the 50 in hand is refused whole, with no event. Exactly 50 is accepted
    // below and leaves 0.
    EXPECT_FALSE(world->Spend(BigNumber(50.5)));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("money_town")) << "a refused spend writes nothing";
    EXPECT_TRUE(world->Spend(BigNumber(50.0)));
    EXPECT_EQ(world->Money().ToString(), "0");
    EXPECT_EQ(heard, (std::vector<std::string>{"money 0"}));
    EXPECT_EQ(world->TotalMoneyEarned().ToString(), "0") << "spending earns nothing";
}

TEST_F(WorldData, TheSelectionPlaysTheSavedWorldOrTheFirstOneWhenItNamesNone) {
    auto worlds = MakeWorlds({MakeWorld("town"), MakeWorld("harbour")});
    EXPECT_EQ(worlds->SelectedWorldID(), "town");
    EXPECT_EQ(worlds->GetCurrentWorld()->ID, "town");
    worlds->SetSelectedWorldID("harbour");
    EXPECT_EQ(worlds->GetCurrentWorld()->ID, "harbour");
    testsupport::LogCapture log;
    // Writes the key directly, as an older save would hold it. The fallback to the first world is
    // for playing only and does not overwrite the stored ID.
    engine::PlayerPrefs::SetString("selected_world_id", "volcano");  // a world no longer shipped
    EXPECT_EQ(worlds->GetCurrentWorld()->ID, "town");
    EXPECT_TRUE(log.Contains("'volcano' is not in 'worlds'"));
    EXPECT_EQ(worlds->SelectedWorldID(), "volcano") << "kept for an update that brings it back";
    // With no first world to fall back to, the result is null, so callers have to check for it.
    EXPECT_EQ(MakeWorlds({})->GetCurrentWorld(), nullptr);
}

}  // namespace
