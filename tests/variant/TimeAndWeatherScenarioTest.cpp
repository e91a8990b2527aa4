/*
 * Boots the variant from its boot scene with two remote values preset, closes the information
 * popup, then plays 620 seconds while refusing offers, and checks that one night fell, day came
 * back and the weather changed. The fixture subscribes to the day and weather events as it is
 * constructed, before the boot, so changes made while the world starts are counted too. The
 * counters are therefore read against a value taken after the boot where only changes during play
 * matter.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"
#include "variant/Scripts/GUI/InformationGUI_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldEventSetup_Qv.h"
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"

namespace {
using variant::TimeEventManager_Qv;

// The variant from its boot scene to play, with the remote switches a live launch fetches, counting the
// nights and weather changes a run's summary would.
class TimeAndWeatherScenario : public testsupport::ServicesTest {
protected:
    TimeAndWeatherScenario() {
        content::RegisterAll();
        services().backend.remoteValues["review_config"] = "false";
        services().backend.remoteValues["time_switch_day_night"] = "300";
    }
    void BootToPlay() {
        runtime().Boot(content::kVariantBootScene);
        ASSERT_TRUE(StepUntil(
            [] {
                const auto* app = variant::AppManager_Qv::Ins();
                return app && app->IsInitialized;
            },
            30.0));
        HjExtension::GUI::GUIController::Ins().Close<variant::InformationGUI_Qv>();  // it pauses the game
    }
    // Plays on for `seconds`, refusing the offers that pause the game, as a player in a hurry does.
    void PlayRefusingOffers(double seconds) {
        // Playing in one-second slices bounds how long an offer can hold the game paused before it
        // is closed.
        for (double played = 0.0; played < seconds; played += 1.0) {
            StepSeconds(1.0, 0.05f);
            RefuseIfOpen<variant::GetMoneyGUI_Qv>();
            RefuseIfOpen<variant::GetMissingGUI_Qv>();
        }
    }
    template <typename Popup>
    static void RefuseIfOpen() {
        auto* popup = engine::FindObjectOfType<Popup>();
        if (popup && popup->gameObject().activeSelf()) popup->Close();
    }

    int nights = 0;
    int weatherChanges = 0;
    // Declared after the counters, so both are initialised before a handler can write to them.
    engine::Subscription onSwitch =
        variant::WorldEventSetup_Qv::OnSwitchDayNight.Subscribe([this](bool isDay) {
            if (!isDay) ++nights;
        });
    engine::Subscription onWeather =
        variant::WeatherManager_Qv::OnChangeWeather.Subscribe([this](int) { ++weatherChanges; });
};

TEST_F(TimeAndWeatherScenario, NightsFallOnTheRemoteIntervalAndTheWeatherChanges) {
    BootToPlay();
    const auto* manager = TimeEventManager_Qv::Ins();
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(manager->GetIntervalTime("DayNight"), 300.f) << "the fetched interval";
    EXPECT_TRUE(manager->isDay);
    ASSERT_GE(weatherChanges, 1) << "review mode is off by the time the world starts";
    const int atStart = weatherChanges;
    // With switches 300 seconds apart, night falls near 300 and day returns near 600; the next
    // night would need 900. The spare 20 seconds absorb time lost to pausing offers.
    PlayRefusingOffers(620.0);
    EXPECT_EQ(nights, 1);
    EXPECT_TRUE(TimeEventManager_Qv::Ins()->isDay) << "night, then day again";
    EXPECT_GT(weatherChanges, atStart);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
