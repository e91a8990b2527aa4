/*
 * Boots the variant under three sets of service settings and checks which review switch the game
 * ends up with and whether a weather is running. Settings are built, pointed at the test's save
 * folder and installed before the boot, because the boot is where the game starts to use them. The
 * checks wait until the app reports itself initialized.
 */
#include "app/DevelopmentServices.h"

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"

namespace {

struct ReviewCase {
    const char* name;
    const char* settingsFile;  // null: a run without one
    bool reviewMode;
    friend void PrintTo(const ReviewCase& c, std::ostream* os) { *os << c.name; }
};

class DevelopmentServicesReview : public testsupport::ServicesTest,
                                  public testing::WithParamInterface<ReviewCase> {
protected:
    DevelopmentServicesReview() { content::RegisterAll(); }
};

// The switch must be served by the fetch that lands before the world starts: the weather is decided
// then, for the whole world.
TEST_P(DevelopmentServicesReview, ARunWithoutSettingsPlaysOutOfReviewModeAndAFileDecidesForItself) {
    engine::ServiceSettings settings =
        GetParam().settingsFile ? engine::ServiceSettings::FromJson(
                                      nlohmann::json::parse(GetParam().settingsFile), "settings.json")
                                : app::DevelopmentServices();
    // Set after either branch, so that a run from a file also keeps its save in the test's own
    // folder.
    settings.saveDir = saveDir();
    engine::ServiceSettings::Install(settings);
    runtime().Boot(content::kVariantBootScene);
    ASSERT_TRUE(StepUntil(
        [] {
            const auto* app = variant::AppManager_Qv::Ins();
            // The manager may not exist yet in the first frames, hence the null check.
            return app && app->IsInitialized;
        },
        30.0));
    EXPECT_EQ(variant::AppRemoteDatas_Qv::Current().ReviewConfig, GetParam().reviewMode);
    const auto* weather = variant::WeatherManager_Qv::Ins();
    ASSERT_NE(weather, nullptr);
    // A negative index means no weather was chosen, which is what review mode must lead to.
    EXPECT_EQ(weather->currentIndex >= 0, !GetParam().reviewMode) << "a weather plays from the world's start";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// The middle case shows that a file which leaves the switch out gets true. The false of the first
// case thus comes from the development settings and not from a general default.
INSTANTIATE_TEST_SUITE_P(
    Runs, DevelopmentServicesReview,
    testing::Values(
        ReviewCase{"WithoutSettings", nullptr, false},
        ReviewCase{"SettingsWithoutTheSwitch", R"({"backend": {"remoteValues": {"use_rate": false}}})", true},
        ReviewCase{"SettingsWithItOff", R"({"backend": {"remoteValues": {"review_config": false}}})", false}),
    [](const testing::TestParamInfo<ReviewCase>& p) { return std::string(p.param.name); });

}  // namespace
