// Designer numbers are checked against what they mean when their file loads: a value the reader takes
// (an int at its minimum, a negative float) but that no field of its kind can hold fails there, naming
// the file and the field, instead of overflowing or throwing in a formula later.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/DailyReward/DailyData_Qv.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Booster/BoosterBrk_Qv.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"
#include "game/Gameplay/Rebirth/RebirthData_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "support/ContentTest.h"

namespace {

// One document that must be refused: how to load it as its asset type, the JSON itself and the
// path of the field the error has to name. A field inside a nested object is written with a dot,
// as in SpawnConfigs.HighestOffset.
struct FieldCase {
    const char* name;
    std::function<void()> load;  // of "D/asset"
    std::string text;
    std::string field;
    // GoogleTest finds this by argument-dependent lookup and prints a failing case by its name;
    // without it the parameter would be shown as raw bytes.
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

// Hides the asset type behind a plain callable, so that one table can hold cases for different
// data classes. Nothing loads until the callable runs, which has to be after the test has written
// D/asset.
template <typename T>
std::function<void()> Loads() {
    return [] { engine::Resources::Load<T>("D/asset"); };
}

// The fixture already brings its own test base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second one.
class AbsurdField : public testsupport::ContentTest, public testing::WithParamInterface<FieldCase> {};

// Only a ResourceError counts as a refusal: another exception type escapes the catch and fails the
// test as well.
TEST_P(AbsurdField, FailsAtLoadNamingTheFileAndTheField) {
    const FieldCase& c = GetParam();
    Write("D/asset", c.text);
    try {
        c.load();
        // FAIL returns from the test at once, and its message shows the JSON that was wrongly
        // accepted.
        FAIL() << "loaded " << c.text;
    } catch (const engine::ResourceError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("D/asset.json"), std::string::npos) << message;
        // The quotes pin the whole field name: 'Price' is not found inside 'AdsPrice', so an error
        // about a neighbouring field does not pass.
        EXPECT_NE(message.find("'" + c.field + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(" from "), std::string::npos) << "names the range: " << message;
    }
}

// Values lie at the limits of int or on the wrong side of zero. The case name becomes part of the
// test name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, AbsurdField,
    testing::Values(
        FieldCase{"WorldGapAtIntMinimum", Loads<game::WorldDataBrk_Qv>(), R"({"MaxBotGap": -2147483648})",
                  "MaxBotGap"},
        FieldCase{"WorldGapHuge", Loads<game::WorldDataBrk_Qv>(), R"({"MinBotGap": 2000000000})",
                  "MinBotGap"},
        FieldCase{"LadderGap", Loads<game::ListWorkerDataBrk_Qv>(), R"({"MaxLevelGap": 2147483647})",
                  "MaxLevelGap"},
        FieldCase{"WorkerIndexNegative", Loads<game::WorkerDataBrk_Qv>(), R"({"Index": -1})", "Index"},
        FieldCase{"WorkerWaitNegative", Loads<game::WorkerDataBrk_Qv>(), R"({"TimeWait": -90})", "TimeWait"},
        FieldCase{"WorkerSpawnOffset", Loads<game::WorkerDataBrk_Qv>(),
                  R"({"SpawnConfigs": {"HighestOffset": -2147483648}})", "SpawnConfigs.HighestOffset"},
        FieldCase{"WorkerIncomeNegative", Loads<game::WorkerDataBrk_Qv>(),
                  R"({"Income": {"baseValue": -3, "exponent": 1}})", "Income.baseValue"},
        FieldCase{"StrengthGrowthNegative", Loads<game::StrengthDataBrk_Qv>(), R"({"priceMult": -1.5})",
                  "priceMult"},
        FieldCase{"BoosterTimeOfYears", Loads<game::SpeedBoosterBrk_Qv>(), R"({"TimeUse": 2000000000})",
                  "TimeUse"},
        FieldCase{"BoosterAdsNegative", Loads<game::SpeedBoosterBrk_Qv>(), R"({"AdsPrice": -2})", "AdsPrice"},
        FieldCase{"SkinPriceNegative", Loads<game::SkinDataBrk_Qv>(), R"({"Price": -500})", "Price"},
        FieldCase{"PetAdsNegative", Loads<game::PetDataVzd_Qv>(), R"({"AdsPrice": -1})", "AdsPrice"},
        FieldCase{"RebirthFactorNegative", Loads<game::RebirthData_Qv>(), R"({"MoneyMult": -2})",
                  "MoneyMult"},
        FieldCase{"DayNegative", Loads<game::DailyData_Qv>(), R"({"Day": -1, "Reward": {"Kind": "Money"}})",
                  "Day"}),
    [](const testing::TestParamInfo<FieldCase>& param) { return std::string(param.param.name); });

class EdgeFields : public testsupport::ContentTest {};

// The counterpart of the refusals above: a range drawn too tightly would reject these values,
// which have to load.
TEST_F(EdgeFields, AtTheEdgesOfTheirMeaningLoad) {
    Write("D/world", R"({"MinBotGap": -10000, "MaxBotGap": 10000})");
    const auto world = engine::Resources::Load<game::WorldDataBrk_Qv>("D/world");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->MaxBotGap, 10000);
    // Zero is accepted for the index and the income, where the table above has -1 and -3 refused.
    Write("D/worker", R"({"Index": 0, "TimeWait": 2592000, "Income": {"baseValue": 0, "exponent": 3}})");
    ASSERT_NE(engine::Resources::Load<game::WorkerDataBrk_Qv>("D/worker"), nullptr);
}

}  // namespace
