/*
 * Checks how a levelled stat computes its value, upgrade price and tutorial step size, how it
 * saves and announces its level, and which config files it refuses. MakeStat supplies one small
 * known configuration, so the expected numbers can be worked out by hand. Writing a level stores
 * it in the preferences and raises an event shared by all stats, carrying the stat's id. The
 * listener tests at the end follow that event through to a cached value and its rounded integer.
 */
#include "game/Roller/StatsData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/ResourceError.h"
#include "game/Roller/StatsListener.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;

// Bands (10, 0.5) and (30, 0.2) over a base value of 5, a ladder of 100 × 1.25^k, and tutorial sizes 1
// up to level 10 and 10 up to level 30.
std::shared_ptr<game::StatsData> MakeStat(const std::string& id = "speed", float rate = 1.25f) {
    auto stat = std::make_shared<game::StatsData>();
    stat->ID = id;
    // Each pair is the last level of a band and the gain per level inside it, so the order
    // matters: a band starts where the one before it ends.
    stat->levelConfigs = {{10, 0.5f}, {30, 0.2f}};
    stat->tutConfigs = {{10, 1}, {30, 10}};
    stat->baseValue = 5.f;
    stat->baseCost = BigNumber(100.0);
    stat->costRate = rate;
    return stat;
}

class StatsDataTest : public testsupport::GameDataTest {};

// Level 20 takes ten levels at 0.5 and ten at 0.2: 5 + 5 + 2 = 12. Level 40 lies past the last
// band and keeps its 0.2: 5 + 5 + 30 × 0.2 = 16.
TEST_F(StatsDataTest, ValueFollowsTheBandsAndKeepsTheLastSlopeBeyondThem) {
    const auto stat = MakeStat();
    const struct {
        int level;
        float value;
    } cases[] = {{0, 5.f}, {4, 7.f}, {10, 10.f}, {11, 10.2f}, {20, 12.f}, {30, 14.f}, {40, 16.f}};
    for (const auto& c : cases) EXPECT_NEAR(stat->GetValue(c.level), c.value, 1e-5f) << "level " << c.level;
}

// A price is the sum of the steps from one level up to, but not including, the other: 0 to 2 costs
// 100 + 125 = 225, and 3 to 4 costs 100 × 1.25^3 = 195.3125. The closed form divides by rate - 1,
// which is why a rate of 1 needs its own rows.
TEST_F(StatsDataTest, PricesTheStepsOnItsLadderFromLevelZeroAndAFlatRateByCount) {
    const struct {
        float rate;
        int from;
        int to;
        double price;
    } cases[] = {
        {1.25f, 0, 1, 100.0},  // step 0 is the base, with no offset
        {1.25f, 0, 2, 225.0},
        {1.25f, 3, 4, 195.3125},
        {1.25f, 2, 12, 100.0 * (std::pow(1.25, 12) - std::pow(1.25, 2)) / 0.25},
        {1.f, 0, 10, 1000.0},  // a flat ladder: the base per level, not 0/0
        {1.f, 5, 6, 100.0},
        {1.25f, 4, 4, 0.0},
    };
    for (const auto& c : cases) {
        const double price = MakeStat("speed", c.rate)->GetTotalCost(c.from, c.to).ToDouble();
        // The tolerance scales with the price, and the small constant keeps it above zero for the
        // row that costs nothing.
        EXPECT_NEAR(price, c.price, c.price * 1e-5 + 1e-9) << c.rate << " " << c.from << "->" << c.to;
    }
    const auto stat = MakeStat();
    stat->SetLevel(3);
    EXPECT_NEAR(stat->GetTotalCost(1).ToDouble(), 195.3125, 1e-3) << "a step counts from the saved level";
}

// A threshold includes its own level: 10 still gives size 1 and 11 moves on to 10. Past 30 no
// threshold is left, so the last size stays.
TEST_F(StatsDataTest, TutorialSizeIsTheFirstThresholdAtOrAboveTheLevelElseTheLast) {
    const auto stat = MakeStat();
    const struct {
        int level;
        int size;
    } cases[] = {{0, 1}, {10, 1}, {11, 10}, {30, 10}, {31, 10}, {500, 10}};
    for (const auto& c : cases) {
        stat->SetLevel(c.level);
        EXPECT_EQ(stat->GetLevelTut(), c.size) << "level " << c.level;
    }
}

TEST_F(StatsDataTest, WritingTheLevelSavesItUnderTheStatsKeyAndTellsWhoseLevelChanged) {
    const auto stat = MakeStat("jump");
    std::vector<std::pair<std::string, int>> heard;
    auto sub = game::StatsData::OnChangeLevel.Subscribe(
        [&](const std::string& id, int level) { heard.emplace_back(id, level); });
    EXPECT_EQ(stat->Level(), 0);
    stat->SetLevel(7);
    // The default of -1 tells a missing key apart from any level the test could have saved.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("stats_level_jump", -1), 7);
    EXPECT_EQ(stat->Level(), 7);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(std::string("jump"), 7));
}

TEST_F(StatsDataTest, RefusesAFileWhoseBandsOrRateCannotPriceOrValueALevel) {
    const char* good =
        R"({"ID": "s", "levelConfigs": [{"Level": 10, "Value": 0.5}, {"Level": 30, "Value": 0.2}],
        "tutConfigs": [{"Level": 10, "Value": 1}], "baseValue": 5, "baseCost": {"baseValue": 100, "exponent": 0},
        "costRate": 1.25})";
    // Band levels must strictly rise and the first must be above 0, so a repeated 10 is blamed on
    // index 1 and a first level of 0 on index 0.
    const struct {
        const char* what;
        const char* patch;
        const char* field;
    } cases[] = {
        {"no band", R"({"levelConfigs": []})", "levelConfigs"},
        {"no tutorial entry", R"({"tutConfigs": []})", "tutConfigs"},
        {"bands out of order", R"({"levelConfigs": [{"Level": 10, "Value": 1}, {"Level": 10, "Value": 1}]})",
         "levelConfigs[1].Level"},
        {"first band ends at 0", R"({"levelConfigs": [{"Level": 0, "Value": 1}]})", "levelConfigs[0].Level"},
        {"rate of 0", R"({"costRate": 0})", "costRate"},
    };
    game::StatsData ok;
    // The unpatched file has to load, otherwise the refusals below could come from something other
    // than the patch.
    EXPECT_NO_THROW(ok.Deserialize(engine::DataReader(nlohmann::json::parse(good), "Stats.json")));
    for (const auto& c : cases) {
        nlohmann::json json = nlohmann::json::parse(good);
        // A merge patch replaces an array whole and leaves the other keys alone, so each case
        // breaks just one field of a good file.
        json.merge_patch(nlohmann::json::parse(c.patch));
        game::StatsData stat;
        try {
            stat.Deserialize(engine::DataReader(json, "Stats.json"));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const engine::ResourceError& e) {
            // The quotes are part of the search, so 'levelConfigs' does not match a message about
            // 'levelConfigs[1].Level'.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + c.field + "'"), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

// The player's follower of a stat: its value, rounded halves to even, follows its own stat's level only.
class StatsListenerTest : public testsupport::GameDataTest {
protected:
    std::shared_ptr<game::StatsData> stat = MakeStat("speed");
    std::shared_ptr<game::StatsData> other = MakeStat("jump");
    // Members are initialised in declaration order, so stat must stay above this one: the lambda
    // hands it to the listener before the first frame runs.
    game::StatsListener& listener = [this]() -> game::StatsListener& {
        auto& l = Add<game::StatsListener>("Listener");
        l.stats = stat;
        return l;
    }();
};

TEST_F(StatsListenerTest, FollowsItsStatsLevelAndRoundsHalvesToEven) {
    std::vector<float> heard;
    auto sub = listener.OnChangeValue.Subscribe([&](float v) { heard.push_back(v); });
    StepFrame();
    EXPECT_FLOAT_EQ(listener.value, 5.f);
    EXPECT_EQ(listener.intValue, 5);
    // This raises the same shared event with the id "jump", which the listener has to ignore.
    other->SetLevel(3);
    EXPECT_FLOAT_EQ(listener.value, 5.f) << "another stat's level";
    EXPECT_EQ(listener.GetLevel(), 0);
    // Rounding halves up would give 3 for 2.5; to even gives 2, while 3.5 goes to 4 either way.
    const struct {
        float base;
        int rounded;
    } halves[] = {{2.5f, 2}, {3.5f, 4}};
    for (const auto& h : halves) {
        stat->baseValue = h.base;
        // Changing baseValue tells nobody. Writing the level does, even when it is 0 again, and
        // that makes the listener recompute.
        stat->SetLevel(0);
        EXPECT_EQ(listener.intValue, h.rounded) << h.base;
    }
    stat->baseValue = 5.f;
    stat->SetLevel(20);
    EXPECT_FLOAT_EQ(listener.value, 12.f);
    EXPECT_EQ(listener.GetLevel(), 20);
    // With true the result is the level 0 value, 5, although the saved level is 20 and the current
    // value 12.
    EXPECT_FLOAT_EQ(listener.GetValue(true), 5.f);
    EXPECT_FLOAT_EQ(heard.back(), 12.f);
}

}  // namespace
