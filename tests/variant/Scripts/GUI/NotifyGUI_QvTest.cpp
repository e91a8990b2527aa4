/*
 * Checks the short notices that the app manager shows over the game. Each test sends texts through
 * ShowNotify and then looks at the one notice screen, which successive notices share. Because it
 * is shared, a new text has to restart the closing time, and settings from an earlier notice can
 * carry over.
 */
#include "variant/Scripts/GUI/NotifyGUI_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"

namespace {
using HjExtension::GUI::GUIController;
using variant::NotifyGUI_Qv;

// Notices through the app manager, on the shipped template (a quarter-second show, two seconds up).
class NotifyGUI : public testsupport::VariantTest {
protected:
    NotifyGUI() {
        content::RegisterAll();
        engine::GameObject& go = engine::GameObject::Create("AppManager");
        // Switched off before the component is added, so the manager is not added to an active
        // object.
        go.SetActive(false);  // its operations only
        app = &go.AddComponent<variant::AppManager_Qv>();
    }
    // The real time at which the notice starts closing, from now on.
    void WatchClose(NotifyGUI_Qv& notice) {
        notice.OnClose([this] { closedAt = engine::Time::unscaledTime(); });
    }

    variant::AppManager_Qv* app = nullptr;
    // Negative until the notice closes; a recorded time cannot be below zero.
    float closedAt = -1.f;
};

TEST_F(NotifyGUI, ASecondNoticeReplacesTheFirstAndStaysAFullPeriodOfItsOwn) {
    engine::Time::SetTimeScale(0.f);  // notices count on real time
    app->ShowNotify("Not Enough Money");
    const engine::GameObject* screen = engine::GameObject::Find("NotifyGUI_Qv");
    ASSERT_NE(screen, nullptr);
    auto* notice = screen->GetComponent<NotifyGUI_Qv>();
    StepSeconds(1.0);
    app->ShowNotify("Full slot!");
    WatchClose(*notice);
    EXPECT_EQ(notice->contentText->text, "Full slot!");
    // This reaches 3.2 seconds. The first notice would have closed at 0.25 + 2 = 2.25, while the
    // second, sent at 1.0, is due at 3.25.
    StepSeconds(2.2);
    EXPECT_LT(closedAt, 0.f) << "the first notice's close was cancelled";
    StepSeconds(0.1);
    EXPECT_NEAR(closedAt, 1.0f + 0.25f + 2.f, 0.05f) << "shown, then two seconds";
}

TEST_F(NotifyGUI, APlainNoticeIsRedAndKeepsTheTimeLastSet) {
    app->ShowNotify("Saved", engine::Color::blue, 5.f);
    // Opening the screen again gives back the notice just shown, with its colour and time
    // unchanged.
    auto* notice = GUIController::Ins().Open<NotifyGUI_Qv>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->contentText->color, engine::Color::blue);
    EXPECT_FLOAT_EQ(notice->timeClose, 5.f);
    // Without a colour the notice turns red again, while the five seconds stay: the colour is set
    // per call, the time only when it is given.
    app->ShowNotify("Cant reset position!");
    EXPECT_EQ(notice->contentText->color, engine::Color::red);
    EXPECT_EQ(notice->contentText->text, "Cant reset position!");
    EXPECT_FLOAT_EQ(notice->timeClose, 5.f);
}

}  // namespace
