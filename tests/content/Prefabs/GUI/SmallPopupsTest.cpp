/*
 * Checks small popups and a panel animation on hand-built data instead of a full boot. SmallPopup
 * sets up one world with a strength ladder, opens popups through the GUIController and compares
 * their texts, the world's money and the time scale after presses. PanelAnimator builds a bare
 * canvas with a button and a panel, then interrupts and repeats the animation between them while
 * game time stands still.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/GUI/LevelUpGUI_Qv.h"
#include "game/GUI/SettingGUIBrk_Qv.h"
#include "game/GUI/UIMinimize_Qv.h"
#include "game/GUI/UpgradeStrengthGUI_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using HjExtension::GUI::GUIController;

// Builds a ladder whose price doubles and whose strength grows by 5 with each level. With price 10
// and base 7, level 0 costs 10 and gives 7, while level 1 costs 20 and gives 7 * 1 + 5 = 12.
std::shared_ptr<game::StrengthDataBrk_Qv> Ladder(const std::string& id, double price, double base) {
    auto ladder = std::make_shared<game::StrengthDataBrk_Qv>();
    ladder->ID = id;
    ladder->BaseUpgradePrice = BigNumber(price);
    ladder->priceMult = 2.f;
    ladder->BaseStrength = BigNumber(base);
    ladder->strengthMult = 1.f;
    ladder->strengthAdd = BigNumber(5.0);
    return ladder;
}

// The content's popups over a current world with 50 money and a strength ladder priced 10, 20, 40 ...
class SmallPopup : public testsupport::GameDataTest {
protected:
    // The ladder is attached before the loader receives the world, so a popup never meets a
    // current world without one.
    SmallPopup() {
        content::RegisterAll();
        world->Strength = Ladder("lavaStrength", 10.0, 7.0);
        AddLoader(world);
        AddAppManager();
    }
    // Initialized before the constructor body runs, which is why the body can already use it.
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("lava");
};

TEST_F(SmallPopup, StrengthUpgradeChargesThePriceOfTheWorldCurrentAtTheClick) {
    auto* popup = GUIController::Ins().Open<game::UpgradeStrengthGUI_Qv>();
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.5);
    // The text counts from 1 while Level() counts from 0, so level 0 reads "LEVEL 1".
    EXPECT_EQ(popup->levelText->text, "LEVEL 1");
    EXPECT_EQ(popup->price.ToString(), BigNumber(10.0).ToString());
    popup->upgradeButton->Press();
    EXPECT_EQ(world->Strength->Level(), 1);
    // 50 to start with, less the first price of 10.
    EXPECT_EQ(world->Money().ToString(), BigNumber(40.0).ToString());
    EXPECT_EQ(popup->levelText->text, "LEVEL 2") << "the level change redraws";

    // Another world becomes current without a level change: the price on show is the old world's.
    auto other = MakeWorld("roller");
    other->Strength = Ladder("rollerStrength", 45.0, 1.0);
    // Assigned directly, so no level change tells the popup to redraw and it still shows 20, the
    // lava ladder's second price.
    game::WorldLoaderBrk_Qv::Ins()->currentWorld = other;
    popup->upgradeButton->Press();
    // 50 - 45 = 5. Charging the price on show would have left 30 instead.
    EXPECT_EQ(other->Money().ToString(), BigNumber(5.0).ToString())
        << "the roller ladder's first level costs 45, not the lava 20";
    EXPECT_EQ(other->Strength->Level(), 1);
    EXPECT_EQ(world->Strength->Level(), 1);

    // The next roller level costs 45 * 2 = 90 against the 5 that are left, so the press must
    // change nothing but the notice.
    popup->upgradeButton->Press();
    EXPECT_EQ(other->Strength->Level(), 1) << "too little money: nothing bought";
    EXPECT_EQ(game::AppManagerBrk_Qv::Ins()->LastNotice(), "NOT ENOUGH MONEY!");
}

TEST_F(SmallPopup, LevelUpAtLevelZeroShowsTheBaseStrengthTwice) {
    auto* popup = GUIController::Ins().Open<game::LevelUpGUI_Qv>();
    ASSERT_NE(popup, nullptr);
    // Level 0 has no level before it, so the previous value falls back to the base of 7 instead of
    // reaching below the ladder.
    EXPECT_EQ(popup->prevStrength->text, BigNumber(7.0).ToString());
    EXPECT_EQ(popup->currentStrength->text, BigNumber(7.0).ToString());
    popup->Close();
    StepSeconds(1.0);
    world->Strength->UpLevel();
    GUIController::Ins().Open<game::LevelUpGUI_Qv>();
    // The pointer from the first opening is read again, so this relies on the controller reusing
    // the closed popup object and filling it anew.
    EXPECT_EQ(popup->prevStrength->text, BigNumber(7.0).ToString());
    EXPECT_EQ(popup->currentStrength->text, BigNumber(12.0).ToString());
}

TEST_F(SmallPopup, SettingsPopupPausesAndItsSliderStartsOnTheSavedViewAngle) {
    auto& data = Add<game::DataManagerBrk_Qv>("DataManager");
    // Saved before the popup opens, because the slider has to pick up its starting value from
    // here.
    data.SetFOVSeting(0.4f);
    auto* popup = GUIController::Ins().Open<game::SettingGUIBrk_Qv>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->fovSetting->value(), 0.4f);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Moving the slider writes to the data at once, without waiting for the popup to close.
    popup->fovSetting->SetValue(0.9f);
    EXPECT_FLOAT_EQ(data.FOVSeting(), 0.9f);
    popup->closeButtons.at(0)->Press();
    // Time scale is still 0 when the close button is pressed, so closing must not depend on scaled
    // game time or the popup would never go away.
    StepSeconds(1.0);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// A panel that grows out of a corner button, on a paused game.
class PanelAnimator : public testsupport::GameDataTest {
protected:
    PanelAnimator() {
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas).SetSizeDelta({1080.f, 1920.f});
        engine::GameObject& button = engine::GameObject::Create("Button");
        button.transform().SetParent(canvas.transform(), false);
        engine::RectTransform::Of(button).SetAnchoredPosition({400.f, 800.f});
        engine::GameObject& panel = engine::GameObject::Create("Panel");
        panel.transform().SetParent(canvas.transform(), false);
        engine::RectTransform::Of(panel).SetAnchoredPosition({0.f, 0.f});
        engine::GameObject& host = engine::GameObject::Create("Host");
        // The host stays inactive until panel and closeTarget are set, so the component first
        // becomes active with both references in place.
        host.SetActive(false);
        minimize = &host.AddComponent<game::UIMinimize_Qv>();
        minimize->panel = engine::RectTransform::Of(panel);
        minimize->closeTarget = engine::RectTransform::Of(button);
        host.SetActive(true);
        // With game time stopped, the panel can only move if its animation runs on unscaled time.
        engine::Time::SetTimeScale(0.f);
    }
    // Reads x alone, which stands for the whole scale as long as the panel grows evenly.
    float Scale() const { return minimize->panel->transform().localScale().x; }

    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    game::UIMinimize_Qv* minimize = nullptr;
};

TEST_F(PanelAnimator, ClosingMidOpenShrinksFromThereAndDropsTheOpenFinish) {
    int opened = 0, closed = 0;
    minimize->Open([&] { ++opened; });
    EXPECT_NEAR(minimize->panel->anchoredPosition().x, 400.f, 1.f) << "it starts over the button";
    StepSeconds(0.1);
    // Caught partway: the wide range from 0.2 to 0.8 shows that the opening is running without
    // fixing its easing curve.
    const float reached = Scale();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.8f);
    minimize->Close([&] { ++closed; });
    StepFrame();
    // A close that began from full size would jump above the reached scale here.
    EXPECT_LE(Scale(), reached) << "from where the opening stood";
    StepSeconds(0.3);
    // Long enough for the interrupted opening to have finished too, so a count of 0 shows that its
    // callback was dropped and not merely late.
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(minimize->panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.f);

    minimize->Open([&] { ++opened; });
    StepSeconds(0.3);
    // The count is 1 and not 2, so only the second opening reported its finish; the panel is also
    // back at its own place, x = 0, and not at the button's 400.
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_NEAR(minimize->panel->anchoredPosition().x, 0.f, 1e-3f);
}

}  // namespace
