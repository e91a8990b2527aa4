/*
 * Runs the data manager on JSON lists written to a temporary resources folder and checks the load
 * order, broken or missing lists, income, outfit events, roller prices, settings, tutorials and
 * payment in ads. Tests that use lists write them first, then step frames until IsLoaded, since
 * the list pointers are filled during that load. The pricing and ad tests need no lists and call
 * the manager right after adding it.
 */
#include "game/Manager/DataManagerBrk_Qv.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/services/AdMediation.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Roller/RollerData.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::DataManagerBrk_Qv;

// A data manager over lists written in the test's resources folder.
class DataManager : public testsupport::GameDataTest {
protected:
    // The resources root is shared by the whole process, so the old one is kept before the test's
    // folder replaces it and put back by the destructor. Otherwise later tests would read from
    // this test's folder.
    DataManager() : previousRoot(engine::Resources::Root()) { engine::Resources::SetRoot(temp() / "res"); }
    ~DataManager() override { engine::Resources::SetRoot(previousRoot); }

    // Takes the path as the resources code does, relative to the root and without ".json". Writing
    // the same path again replaces the file, which lets a test break one list after WriteAllLists.
    void Write(const std::string& path, const std::string& text) {
        const auto file = temp() / "res" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Skins and rebirths get two entries because tests pick the second one by index. The two
    // MoneyMult values differ, so a result of 1.5 or 2.5 tells which rebirth was used.
    void WriteAllLists() {
        const std::string root = DataManagerBrk_Qv::kListRoot;
        Write(root + "/Skins",
              R"({"ID": "skins", "ItemType": "Skin", "Datas": [{"ID": "skina"}, {"ID": "skinb"}]})");
        Write(root + "/Weapons", R"({"ID": "weapons", "ItemType": "Weapon", "Datas": [{"ID": "bat"}]})");
        Write(root + "/Wings", R"({"ID": "wings", "ItemType": "Wing", "Datas": [{"ID": "feather"}]})");
        Write(root + "/Pets", R"({"ID": "pets", "Max": 2, "Datas": [{"ID": "kitten"}]})");
        Write(root + "/Worlds", R"({"ID": "worlds", "Datas": [{"ID": "lava", "IsLvMode": true}]})");
        Write(
            root + "/Rebirth Database",
            R"({"ID": "rebirths", "Datas": [{"ID": "rb1", "MoneyMult": 1.5}, {"ID": "rb2", "MoneyMult": 2.5}]})");
        Write(root + "/Rollers", R"({"ID": "rollers", "ItemType": "Roller", "Datas": [{"ID": "skates"}]})");
    }
    DataManagerBrk_Qv& AddDataManager() { return Add<DataManagerBrk_Qv>("DataManager"); }

private:
    std::filesystem::path previousRoot;
};

TEST_F(DataManager, CountsAsLoadedOnlyAfterTheLastList) {
    WriteAllLists();
    auto& data = AddDataManager();
    int frames = 0;
    // The cap of 20 frames ends the loop if the load hangs; the assertion after it then reports
    // the failure.
    while (!data.IsLoaded && frames < 20) {
        EXPECT_EQ(data.Rollers, nullptr) << "the rollers, asked last, arrive with the loaded flag";
        StepFrame();
        ++frames;
    }
    ASSERT_TRUE(data.IsLoaded);
    EXPECT_GE(frames, 7) << "each list is awaited before the next is asked for";
    // The lists have different types, so each pointer is cast to const void* to fit in one
    // initializer list.
    for (const void* list :
         {static_cast<const void*>(data.ShopSkins.get()), static_cast<const void*>(data.Weapons.get()),
          static_cast<const void*>(data.Wings.get()), static_cast<const void*>(data.Pets.get()),
          static_cast<const void*>(data.Worlds.get()), static_cast<const void*>(data.Rebirth.get()),
          static_cast<const void*>(data.Rollers.get())}) {
        EXPECT_NE(list, nullptr);
    }
    EXPECT_FLOAT_EQ(data.MoneyMult, 1.f) << "no rebirth owned";
}

TEST_F(DataManager, MissingOrBrokenListsStayEmptyAndTheLoadStillEnds) {
    WriteAllLists();
    // This is valid JSON, but Datas is a number where a list of entries belongs, so the file can
    // be read and still not be used. The rebirth file is removed instead, which covers the missing
    // case.
    Write(std::string(DataManagerBrk_Qv::kListRoot) + "/Worlds", R"({"ID": "worlds", "Datas": 3})");
    std::filesystem::remove(temp() / "res" / DataManagerBrk_Qv::kListRoot / "Rebirth Database.json");
    // Capturing starts before the manager is added, so messages from the start of the load are
    // caught too.
    testsupport::LogCapture log;
    auto& data = AddDataManager();
    ASSERT_TRUE(StepUntil([&] { return data.IsLoaded; }, 1.0));
    EXPECT_EQ(data.Worlds, nullptr);
    EXPECT_EQ(data.Rebirth, nullptr);
    EXPECT_NE(data.Rollers, nullptr);
    EXPECT_FLOAT_EQ(data.MoneyMult, 1.f) << "no rebirth list: no multiplier, never a call on nothing";
    EXPECT_TRUE(log.Contains("Worlds.json")) << "the broken list is named";
    // An assertion and not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(engine::Resources::Broken(), nullptr) << "and noted, so the program stops on it";
    EXPECT_NE(engine::Resources::Broken()->find("Worlds.json"), std::string::npos);
}

TEST_F(DataManager, IncomeMultiplierFollowsTheLastClaimedRebirth) {
    WriteAllLists();
    auto& data = AddDataManager();
    ASSERT_TRUE(StepUntil([&] { return data.IsLoaded; }, 1.0));
    // The second rebirth is claimed first on purpose. Claiming the first one afterwards would drop
    // the multiplier from 2.5 to 1.5 if claim order counted instead of list order.
    data.Rebirth->Datas[1]->Claim();
    EXPECT_FLOAT_EQ(data.MoneyMult, 2.5f);
    data.Rebirth->Datas[0]->Claim();
    EXPECT_FLOAT_EQ(data.MoneyMult, 2.5f) << "the last owned of the list, not the last claimed";
}

TEST_F(DataManager, UsingAnOutfitRaisesTheTypedEventOfItsList) {
    WriteAllLists();
    auto& data = AddDataManager();
    ASSERT_TRUE(StepUntil([&] { return data.IsLoaded; }, 1.0));
    // Both handlers write into one vector, so the final comparison checks the order of the events
    // as well as their number. The weapon used last adds no entry, which shows that its list
    // raises neither the skin nor the roller event.
    std::vector<std::string> seen;
    auto skin = DataManagerBrk_Qv::OnChangeUsingSkin.Subscribe(
        [&](game::SkinDataBrk_Qv* s) { seen.push_back("skin " + (s ? s->ID : "none")); });
    auto roller = DataManagerBrk_Qv::OnChangeUsingRoller.Subscribe(
        [&](game::RollerData* r) { seen.push_back("roller " + (r ? r->ID : "none")); });
    data.ShopSkins->Datas[1]->Use();
    data.Rollers->Datas[0]->Use();
    data.Weapons->Datas[0]->Use();
    EXPECT_EQ(seen, (std::vector<std::string>{"skin skinb", "roller skates"}));
}

// The cost covers the levels from "from" up to, but not including, "to". Level n costs 233 ×
// rate^n.
struct CostCase {
    double rate;
    int from, to;
    double cost;
};
class RollerCost : public testsupport::GameDataTest, public testing::WithParamInterface<CostCase> {};

TEST_P(RollerCost, SumsTheLevelsGeometrically) {
    auto& data = Add<DataManagerBrk_Qv>("DataManager");
    data.rate = GetParam().rate;
    EXPECT_NEAR(data.GetTotalCost(GetParam().from, GetParam().to).ToDouble(), GetParam().cost, 1e-6);
}

// At rate 1.3 level 0 costs 233 and level 1 costs 233 × 1.3 = 302.9, together 535.9. Equal bounds
// buy nothing and cost 0. Rate 1.0 has its own cases because the closed formula for a geometric
// sum divides by rate − 1; three levels at a flat 233 make 699.
INSTANTIATE_TEST_SUITE_P(Cases, RollerCost,
                         testing::Values(CostCase{1.3, 0, 1, 233.0}, CostCase{1.3, 1, 2, 302.9},
                                         CostCase{1.3, 0, 2, 535.9}, CostCase{1.3, 4, 4, 0.0},
                                         CostCase{1.0, 0, 3, 699.0}, CostCase{1.0, 2, 3, 233.0}));

// The roller screen asks whether the next roller speed level (233 at level 0) is affordable.
TEST_F(DataManager, RefeshSpeedTellsWhetherTheWorldsMoneyCoversTheNextRollerSpeedLevel) {
    auto& data = Add<DataManagerBrk_Qv>("DataManager");
    data.rate = 1.3;
    // No loader has been added yet, so there is no world whose money could be compared, and the
    // answer has to be false instead of a crash.
    EXPECT_FALSE(data.RefeshSpeed()) << "no current world";
    auto& loader = AddLoader();
    // The amounts lie just below the price, exactly on it and far above it: 233.0 has to count as
    // enough.
    const std::pair<double, bool> cases[] = {{232.9, false}, {233.0, true}, {5000.0, true}};
    for (const auto& [money, affordable] : cases) {
        auto world = MakeWorld("roller");
        world->defaultMoney = BigNumber(money);
        loader.currentWorld = world;
        EXPECT_EQ(data.RefeshSpeed(), affordable) << money;
    }
}

// Nothing is saved beforehand, so these are the values a player gets before changing a setting.
TEST_F(DataManager, NewInstallSettings) {
    auto& data = AddDataManager();
    EXPECT_FLOAT_EQ(data.SensitiveSeting(), 0.5f);
    EXPECT_TRUE(data.IsTPS());
    EXPECT_EQ(data.CurrentViewName(), "tps");
    EXPECT_FLOAT_EQ(data.FOVSeting(), 0.f);
    EXPECT_EQ(data.WatchCount(), 0);
}

TEST_F(DataManager, FirstDepositEndsTheHouseTutorialEverywhere) {
    auto& data = AddDataManager();
    auto& loader = AddLoader(MakeWorld("lava"));
    StepFrame();
    data.CompleteTutorial();
    EXPECT_TRUE(data.IsCompleteStealTutorial());
    auto jump = MakeWorld("jump");
    // Outside level mode the same call must leave the jump tutorial open and write no key for it.
    jump->IsLvMode = false;
    loader.currentWorld = jump;
    data.CompleteTutorial();
    EXPECT_FALSE(data.IsCompleteJumpTutorial());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("complete_jump_tutorial"));
}

// The shared counter of watched ads against an item's price in ads.
struct AdsCase {
    const char* name;
    // The saved counter before the call and the price of the item, both in ads.
    int saved, price;
    bool watchedToEnd;
    // How often the paid callback runs, what the counter holds afterwards and how many ads were
    // put on screen.
    int paid, counterAfter, adsShown;
};
class SpendAds : public testsupport::GameDataTest, public testing::WithParamInterface<AdsCase> {};

TEST_P(SpendAds, PaysFromTheCounterOrWithOneAd) {
    const AdsCase& c = GetParam();
    auto& ads = AddAdManager();
    // Waits until the first-show call has been made and no full-screen ad is up, so an ad from
    // startup can't fall between the two counts of shown ads below.
    ASSERT_TRUE(StepUntil(
        [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 20.0));
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    services().ads.rewardedWatchedToEnd = c.watchedToEnd;
    auto& data = Add<DataManagerBrk_Qv>("DataManager");
    // Set after the manager was added, so the payment must work from the saved value and not from
    // a copy taken earlier.
    engine::PlayerPrefs::SetInt("unlock_watch_count", c.saved);
    // The file already holds the shows from startup, so the test compares the difference.
    const size_t shownBefore = ReadLines(engine::AdMediation::kFile, "show").size();
    int paid = 0;
    data.SpendAds(c.price, "unlock_pet", [&] { ++paid; });
    // Leaves time for a rewarded ad to run and report back before the results are read.
    StepSeconds(7.0);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(data.WatchCount(), c.counterAfter);
    EXPECT_EQ(ReadLines(engine::AdMediation::kFile, "show").size() - shownBefore, size_t(c.adsShown));
}

// Three saved ads against a price of 2 pay at once and leave 1. With none saved, one watched ad
// raises the counter to 1: that settles a price of 1 and leaves 0, but for a price of 2 the
// counter stays at 1 and nothing is paid. An ad broken off is shown, yet neither counts nor pays.
INSTANTIATE_TEST_SUITE_P(Cases, SpendAds,
                         testing::Values(AdsCase{"SavedAdsPayAtOnce", 2, 2, true, 1, 0, 0},
                                         AdsCase{"MoreSavedThanThePrice", 3, 2, true, 1, 1, 0},
                                         AdsCase{"OneAdPaysAPriceOfOne", 0, 1, true, 1, 0, 1},
                                         AdsCase{"OneAdOfTwoOnlyCounts", 0, 2, true, 0, 1, 1},
                                         AdsCase{"AnUnfinishedAdChangesNothing", 0, 1, false, 0, 0, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
