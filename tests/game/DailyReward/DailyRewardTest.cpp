/*
 * Daily reward claiming is checked here at three levels: single cells, the window that lays out a
 * calendar, and the reading of a day from JSON. A click on a cell checks the day against the login
 * count, gives the reward to the current world or worker house, marks the day as claimed and
 * reports an event; a refusal shows a notice instead. The claimed mark depends on the reward being
 * delivered, so a worker who finds no free slot leaves the day open. Tests build their calendars
 * in code and read the outcome from the world's money, the last notice and the sent events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceError.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/DailyReward/DailyItem_Qv.h"
#include "game/DailyReward/DailyRewardGUI_Qv.h"
#include "game/DailyReward/MoneyRewardDataBrk_Qv.h"
#include "game/DailyReward/WorkerRewardData_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::DailyData_Qv;
using game::DailyItem_Qv;

// The lava world with its app manager (notices) and analytics; the player has played on 3 days.
class DailyRewards : public testsupport::GameDataTest {
protected:
    DailyRewards() {
        // Prefabs have to be registered before the worker template is looked up below.
        content::RegisterAll();
        world = MakeWorld("lava", 12);
        world->WorkerTemplate = engine::Prefab::Find(content::kWorkerPrefab);
        AddLoader(world);
        AddAppManager();
        AddAnalytics();
        // Three login days make days 1 to 3 claimable and leave day 4 as the next one.
        foundation::PlayerDatas::SetDayLogin(3);
        StepFrame();
    }
    static std::shared_ptr<DailyData_Qv> Day(int day, std::shared_ptr<game::BaseRewardData_Qv> reward) {
        auto data = std::make_shared<DailyData_Qv>();
        data->ID = "day" + std::to_string(day);
        data->Day = day;
        data->Reward = std::move(reward);
        return data;
    }
    static std::shared_ptr<game::MoneyRewardDataBrk_Qv> Money(double value) {
        auto reward = std::make_shared<game::MoneyRewardDataBrk_Qv>();
        reward->ID = "money";
        reward->RewardValue = BigNumber(value);
        return reward;
    }
    // The button is added before the cell component and its data, and the index is 0 for each
    // cell, so tests tell cells apart by their day.
    DailyItem_Qv& Cell(const std::shared_ptr<DailyData_Qv>& data) {
        engine::GameObject& go = engine::GameObject::Create("Cell");
        go.AddComponent<engine::Button>();
        auto& cell = go.AddComponent<DailyItem_Qv>();
        cell.SetData(data, 0);
        return cell;
    }
    std::string Notice() const { return game::AppManagerBrk_Qv::Ins()->LastNotice(); }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
};

TEST_F(DailyRewards, DaysUpToTheLoginCountAreClaimableInAnyOrderAndTheNextOneSaysComeBack) {
    std::vector<std::shared_ptr<DailyData_Qv>> days;
    std::vector<DailyItem_Qv*> cells;
    for (int d = 1; d <= 4; ++d) {
        days.push_back(Day(d, Money(100.0 * d)));
        cells.push_back(&Cell(days.back()));
    }
    // The loop counts from 0, so d < 3 stands for days 1 to 3.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(cells[d]->canClaim, d < 3) << "day " << d + 1;

    cells[1]->Click();  // day 2 before day 1
    EXPECT_TRUE(days[1]->IsClaimed());
    EXPECT_FALSE(cells[1]->canClaim);
    // The world starts with 50, and day 2 pays 100 * 2, which gives 250. Day 1 then adds 100 for
    // 350.
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 250.0);
    cells[0]->Click();
    EXPECT_TRUE(days[0]->IsClaimed());

    cells[3]->Click();
    EXPECT_EQ(Notice(), "Please come back tomorrow.");
    EXPECT_FALSE(days[3]->IsClaimed());
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 350.0);
    // Events appear in click order, day 2 first. The click on day 4 sent none, so a day that is
    // not yet due is not reported as an attempt.
    EXPECT_EQ(SentEvents("claim_daily"),
              (std::vector<std::string>{"day=day_2 speed_=0 ", "day=day_1 speed_=0 "}));

    cells[1]->Click();  // claimed: nothing more
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 350.0);
}

TEST_F(DailyRewards, MoneyRewardFliesThreeCoinsIntoTheCurrentWorld) {
    std::vector<int> coins;
    // The handler writes to a local vector, which is declared first and therefore outlives the
    // subscription.
    auto sub = game::WorldDataBrk_Qv::OnGetMoney.Subscribe(
        [&](const BigNumber&, int quantity) { coins.push_back(quantity); });
    Cell(Day(1, Money(1000.0))).Click();
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 1050.0);
    // A single announcement with a coin count of 3, which is separate from the 1000 that is paid.
    EXPECT_EQ(coins, (std::vector<int>{3}));
}

// A worker reward into the real house template: its unlocked slots free, or every one of them taken.
class WorkerReward : public DailyRewards {
protected:
    WorkerReward() {
        house = engine::Instantiate(engine::Prefab::Find(content::kWorkerHousePrefab))
                    ->GetComponent<game::WorkerHouseBrk_Qv>();
        // The reward finds its house through the gameplay manager, so the house must be set before
        // a cell is clicked.
        Add<game::GameplayManagerBrk_Qv>("Gameplay").PlayerHouse = house;
        StepFrame();
        reward->ID = "worker";
        // A different worker from the one used to fill the house, so the seated worker can be
        // traced to the reward.
        reward->Reward = world->Workers->Datas[5];
    }
    void FillHouse() {
        // Ends when no free slot is reported, which relies on a slot no longer being offered once
        // it has a worker.
        while (game::WorkerSlotBrk_Qv* slot = house->GetAvailableSlot())
            slot->InitWorker(world->Workers->Datas[0]);
    }
    game::WorkerHouseBrk_Qv* house = nullptr;
    std::shared_ptr<game::WorkerRewardData_Qv> reward = std::make_shared<game::WorkerRewardData_Qv>();
};

TEST_F(WorkerReward, IsSeatedInTheFirstFreeSlot) {
    // Taken before the claim, because afterwards the first available slot would be another one.
    game::WorkerSlotBrk_Qv* first = house->GetAvailableSlot();
    ASSERT_NE(first, nullptr);
    auto day = Day(1, reward);
    Cell(day).Click();
    EXPECT_TRUE(day->IsClaimed());
    ASSERT_TRUE(first->HasWorker());
    EXPECT_EQ(first->Worker_Qv()->Data.get(), world->Workers->Datas[5].get());
}

TEST_F(WorkerReward, WithAFullHouseSaysFullSlotAndStaysClaimable) {
    FillHouse();
    auto day = Day(2, reward);
    DailyItem_Qv& cell = Cell(day);
    cell.Click();
    EXPECT_EQ(Notice(), "Full Slot!");
    EXPECT_FALSE(day->IsClaimed());
    // Delivery failed, so the day keeps its claim and the player can try again once a slot is
    // free.
    EXPECT_TRUE(cell.canClaim);
    EXPECT_EQ(SentEvents("claim_daily").size(), 1u) << "the attempt is still reported";
}

// The real window over calendars written in code.
class DailyWindow : public DailyRewards {
protected:
    // The window is opened once to create it, closed, given the test's calendar and opened again,
    // because the calendar is laid out on opening. Returns null if the window could not be
    // created, which callers check first.
    game::DailyRewardGUI_Qv* Open(std::vector<std::shared_ptr<DailyData_Qv>> days) {
        auto* window = HjExtension::GUI::GUIController::Ins().Open<game::DailyRewardGUI_Qv>();
        if (!window) return nullptr;
        window->Close();
        StepSeconds(1.0);
        window->data = std::make_shared<game::ListDailyData_Qv>();
        window->data->Datas = std::move(days);
        window->Open();
        return window;
    }
};

TEST_F(DailyWindow, SevenDaysShowSixCellsAndTheLastInTheBigCell) {
    std::vector<std::shared_ptr<DailyData_Qv>> days;
    for (int d = 1; d <= 7; ++d) days.push_back(Day(d, Money(10.0)));
    // Set before opening, and on the last day only, so the check can show that the material
    // reaches the big cell and not the first small one.
    days.back()->Reward->RainbowAvatar = engine::Material::Create("Rainbow");
    auto* window = Open(days);
    ASSERT_NE(window, nullptr);
    // Seven days split into six list cells and one big cell, whose index of 6 continues the
    // zero-based count of the list.
    ASSERT_EQ(window->items->usingItems.size(), 6u);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(window->items->usingItems[d]->HoldingData()->Day, d + 1);
    EXPECT_EQ(window->lastDayItem->HoldingData()->Day, 7);
    EXPECT_EQ(window->lastDayItem->Index(), 6);
    EXPECT_EQ(window->lastDayItem->dayText->text, "DAY 7");
    EXPECT_EQ(window->lastDayItem->avatarImage->material, days.back()->Reward->RainbowAvatar);
    EXPECT_EQ(window->items->usingItems[0]->avatarImage->material, nullptr);
}

TEST_F(DailyWindow, AnEmptyCalendarOpensWithNothingToClaim) {
    testsupport::LogCapture log;
    auto* window = Open({});
    ASSERT_NE(window, nullptr);
    // With no last day to show, the big cell is hidden rather than left with old content, and the
    // log says why.
    EXPECT_TRUE(window->items->usingItems.empty());
    EXPECT_FALSE(window->lastDayItem->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("the calendar has no days"));
    // A single day is also the last day, so it goes to the big cell, which must be switched on
    // again after having been hidden.
    window->data->Datas = {Day(1, Money(10.0))};
    window->Open();
    EXPECT_TRUE(window->lastDayItem->gameObject().activeSelf()) << "a calendar with a day shows it again";
}

// Pairs a faulty day with the path that the error text must contain.
struct BadDayCase {
    const char* json;
    const char* field;
};
class BadDay : public testing::TestWithParam<BadDayCase> {};
TEST_P(BadDay, IsRefusedNamingTheField) {
    const auto node = nlohmann::json::parse(GetParam().json);
    DailyData_Qv day;
    try {
        // The last argument is the path of this node within the file; the reader extends it with
        // field names, so "Datas[0]" becomes "Datas[0].Reward.Kind".
        day.Deserialize(engine::DataReader(node, "Datas/_List/Daily.json", "Datas[0]"));
        FAIL() << "accepted";
    } catch (const engine::ResourceError& e) {
        // Looks for the path anywhere in the message, so "Datas[0].Reward" would also match an
        // error about a field below it.
        EXPECT_NE(std::string(e.what()).find(GetParam().field), std::string::npos) << e.what();
    }
}
// In order: no reward, a reward given as a path string instead of an object, a reward without a
// kind, an unknown kind, and an amount that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDay,
    testing::Values(BadDayCase{R"({"ID": "d", "Day": 1})", "Datas[0].Reward"},
                    BadDayCase{R"({"ID": "d", "Reward": "Datas/Rewards/R"})", "Datas[0].Reward"},
                    BadDayCase{R"({"ID": "d", "Reward": {"ID": "r"}})", "Datas[0].Reward.Kind"},
                    BadDayCase{R"({"ID": "d", "Reward": {"Kind": "Pet"}})", "Datas[0].Reward.Kind"},
                    BadDayCase{R"({"ID": "d", "Reward": {"Kind": "Money", "RewardValue": "lots"}})",
                               "Datas[0].Reward.RewardValue"}));

}  // namespace
