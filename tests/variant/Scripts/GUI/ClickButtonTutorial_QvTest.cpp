/*
 * Checks a hint that disappears once its button has been clicked. The first click hides it, saves
 * a flag under its ID and raises an event; a hint created later with the same ID finds the flag
 * and hides itself.
 */
#include "variant/Scripts/GUI/ClickButtonTutorial_Qv.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace {

using variant::ClickButtonTutorial_Qv;

class ClickButtonTutorial_QvTest : public testsupport::EngineTest {
protected:
    ClickButtonTutorial_Qv& AddHint() {
        auto& hint = engine::GameObject::Create("AttackHint").AddComponent<ClickButtonTutorial_Qv>();
        // The button and ID are set before the frame runs, because the hint needs both when it
        // starts.
        hint.button = button;
        hint.id = "attack";
        StepFrame();
        return hint;
    }
    engine::Button* button = &engine::GameObject::Create("AttackButton").AddComponent<engine::Button>();
    int firstClicks = 0;
    engine::Subscription clicked =
        ClickButtonTutorial_Qv::OnClicked.Subscribe([this](const std::string&) { ++firstClicks; });
};

TEST_F(ClickButtonTutorial_QvTest, TheFirstClickHidesItForGoodAndLaterStartsKeepItHidden) {
    ClickButtonTutorial_Qv& hint = AddHint();
    EXPECT_TRUE(hint.gameObject().activeSelf());
    button->onClick.Invoke();
    EXPECT_FALSE(hint.gameObject().activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_clicked_button_attack", 0), 1);
    button->onClick.Invoke();
    EXPECT_EQ(firstClicks, 1) << "only the first click counts";

    // Nobody clicks after this hint is made, so it can only be hidden by the saved flag.
    ClickButtonTutorial_Qv& later = AddHint();
    EXPECT_FALSE(later.gameObject().activeSelf());
}

}  // namespace
