#include "app/Tally/RunTally.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A family's tally that says only its line, as one that has not told its summary apart yet.
class LineOnly : public app::RunTally {
public:
    Labels Describe() const override {
        return {{"world", "Town"}, {"money", "1.5K"},  {"seated", "2"},
                {"bought", "3"},   {"walked", "12.5"}, {"state", "odd"}};
    }
};

TEST(RunTally, TheDefaultSummarySplitsTheLineIntoStateAndCountersAndReadsNumbers) {
    const nlohmann::ordered_json summary = LineOnly().Summary();
    EXPECT_EQ(summary.at("state"),
              nlohmann::ordered_json::parse(R"({"world": "Town", "money": "1.5K", "seated": 2})"));
    EXPECT_EQ(summary.at("counters"),
              nlohmann::ordered_json::parse(R"({"bought": 3, "walked": 12.5, "state": "odd"})"));
    EXPECT_TRUE(LineOnly().Whereabouts().empty());
}

}  // namespace
