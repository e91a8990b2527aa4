/*
 * Drives the screen controller through opening and closing, and checks caching, animations, popup
 * counts and pausing. The fixture registers the templates first; a screen is then built from its
 * template on first use, kept under the controller and reused. For animated screens Open and Close
 * only start the animation, and the tests step time to finish it. Callbacks are recorded in a
 * shared log, and the static popup count is read against a baseline taken by the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UIEvents.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/GUI/BaseGUIExtension.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace HjExtension::GUI;
using content::ScreenTemplate;

namespace {

// Holds the callbacks in the order they ran. It outlives a single test, so the fixture empties it.
std::vector<std::string> gLog;

class PlainGUI : public BaseGUI {
public:
    void OnOpened() override { gLog.push_back("opened"); }
    // The base version runs first, so "closed" is logged only after the base's own closing work.
    void OnClosed() override {
        BaseGUI::OnClosed();
        gLog.push_back("closed");
    }
};
class InstantGUI : public BaseGUI {
public:
    void OnOpened() override { gLog.push_back("instant opened"); }
};
class CountedPopupGUI : public BasePopupGUI {};
class PausePopupGUI : public BasePauseGUI {};
// Has no template registered, so making it must fail.
class MissingGUI : public BaseGUI {};
class NestedGUI : public BaseGUI {
public:
    // Belongs to the type, so the folder is known before an instance exists. The template's path
    // is GUI/Popups/NestedGUI.
    static inline const foundation::GUISubPathAttribute guiSubPath{"Popups/"};
};
// Its template exists but puts a PlainGUI on the root, which must count as not found.
class WrongRootGUI : public BaseGUI {};
class BareGUI : public BaseGUI {};

class GUIControllerTest : public testsupport::EngineTest {
protected:
    GUIControllerTest() {
        gLog.clear();
        Prefab::Register("GUI/PlainGUI", [](GameObject& root) { ScreenTemplate::Build<PlainGUI>(root); });
        // The false builds the screen without animations, so opening and closing finish inside the
        // call.
        Prefab::Register("GUI/InstantGUI",
                         [](GameObject& root) { ScreenTemplate::Build<InstantGUI>(root, false); });
        Prefab::Register("GUI/CountedPopupGUI", [](GameObject& root) {
            auto& popup = ScreenTemplate::Build<CountedPopupGUI>(root);
            popup.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root));
        });
        Prefab::Register("GUI/PausePopupGUI", [](GameObject& root) {
            auto& popup = ScreenTemplate::Build<PausePopupGUI>(root);
            // The pause test clicks this button at the screen centre to close the popup.
            popup.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root));
        });
        Prefab::Register("GUI/Popups/NestedGUI",
                         [](GameObject& root) { ScreenTemplate::Build<NestedGUI>(root); });
        Prefab::Register("GUI/WrongRootGUI", [](GameObject& root) { ScreenTemplate::Build<PlainGUI>(root); });
        Prefab::Register("GUI/BareGUI", [](GameObject& root) { root.AddComponent<BareGUI>(); });
        // The count is static and can carry over between tests, even below zero, so tests look at
        // the change from this value.
        baseline = BasePopupGUI::OpeningCount;
    }
    GUIController& gui() { return GUIController::Ins(); }
    int Opening() const { return BasePopupGUI::OpeningCount - baseline; }
    int baseline = 0;
};

TEST_F(GUIControllerTest, ScreenIsMadeOnceUnderThePersistentControllerAndCached) {
    PlainGUI* first = gui().Open<PlainGUI>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "PlainGUI");
    EXPECT_EQ(first->GuiName(), "PlainGUI");
    // Being under the persistent controller is what carries a screen through a scene load.
    EXPECT_EQ(first->transform().parent(), &gui().transform());
    EXPECT_EQ(gui().gameObject().name(), "[Hj Extension] GUIController");
    EXPECT_TRUE(gui().gameObject().isPersistent());
    StepSeconds(1.0);
    gui().Close<PlainGUI>();
    StepSeconds(1.0);
    EXPECT_EQ(gui().Open<PlainGUI>(), first);
    EXPECT_EQ(gui().instantiatedGUIs.size(), 1u);
}

TEST_F(GUIControllerTest, MissingTemplateLogsAndGivesNoScreen) {
    struct Case {
        const char* name;
        std::function<BaseGUI*()> call;
    };
    // Close also tries to make a screen that isn't cached, so it logs the same error as Open.
    const std::vector<Case> cases = {{"MissingGUI", [&] { return gui().Open<MissingGUI>(); }},
                                     {"MissingGUI", [&] { return gui().Close<MissingGUI>(); }},
                                     {"WrongRootGUI", [&] { return gui().Open<WrongRootGUI>(); }}};
    for (const Case& c : cases) {
        // A new capture per case keeps the counts apart, since MissingGUI gives the same message
        // twice.
        testsupport::LogCapture log;
        EXPECT_EQ(c.call(), nullptr) << c.name;
        EXPECT_EQ(log.Count(std::string("[GuiController] Cant find ") + c.name +
                            ". Please check path and prefab name to instantiate this GUI."),
                  1);
    }
    // Gives a rejected instance a frame to go away, after which the controller must have no
    // children.
    StepFrame();
    EXPECT_EQ(gui().transform().childCount(), 0);
}

TEST_F(GUIControllerTest, SubPathAttributeChoosesTheFolder) {
    NestedGUI* nested = gui().Open<NestedGUI>();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->gameObject().name(), "NestedGUI");
}

TEST_F(GUIControllerTest, AnimatedScreenOpensAndClosesOnUnscaledTimeEvenWhilePaused) {
    // Scaled time now stands still, so progress below can come only from unscaled time.
    Time::SetTimeScale(0.f);
    PlainGUI* screen = gui().Open<PlainGUI>();
    EXPECT_TRUE(gLog.empty());
    // At 0.25 s the fade is half done, and the 0.55 s reached by the next step is enough to finish
    // it.
    StepSeconds(0.25);
    auto* panel = screen->transform().Find("Panel")->gameObject().GetComponent<CanvasGroup>();
    EXPECT_NEAR(panel->alpha, 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_EQ(gLog, (std::vector<std::string>{"opened"}));
    gui().Close<PlainGUI>();
    // The object has to stay active while the hiding animation plays and goes inactive only at its
    // end.
    EXPECT_TRUE(screen->gameObject().activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(gLog, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(GUIControllerTest, ScreenWithoutAnimationsFinishesInsideOpen) {
    gui().Open<InstantGUI>();
    EXPECT_EQ(gLog, (std::vector<std::string>{"instant opened"}));
    InstantGUI* screen = gui().Close<InstantGUI>();
    EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(GUIControllerTest, CloseCallbackRunsOnceAndOneSetDuringItSurvives) {
    PlainGUI* screen = gui().Open<PlainGUI>();
    int first = 0;
    int second = 0;
    // A close uses up its callback. The stored one has to be taken out before it runs, or the one
    // set inside it would be wiped too.
    screen->OnClose([&] {
        ++first;
        screen->OnClose([&] { ++second; });  // for the next opening
    });
    gui().Close<PlainGUI>();
    EXPECT_EQ(first, 1);  // before the hidden animation
    StepSeconds(1.0);
    gui().Open<PlainGUI>();
    StepSeconds(1.0);
    gui().Close<PlainGUI>();
    // This close finds no callback left, so both counts stay at 1.
    gui().Close<PlainGUI>();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(GUIControllerTest, ClosingDuringTheOpeningCancelsOnOpened) {
    PlainGUI* screen = gui().Open<PlainGUI>();
    StepSeconds(0.25);
    gui().Close<PlainGUI>();
    auto* panel = screen->transform().Find("Panel")->gameObject().GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(panel->alpha, 1.f);  // the closing starts from the visible look
    // Long enough for either animation to end, so an opening that was still running would have
    // logged "opened" by now.
    StepSeconds(1.0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"closed"}));
}

TEST_F(GUIControllerTest, PopupsAreCountedPerOpenAndPerCompletedClose) {
    gui().Open<CountedPopupGUI>();
    EXPECT_EQ(Opening(), 1);  // counted when the animation starts
    // HasOpeningPopup looks at the absolute count, which a negative baseline could cancel out, so
    // the check is waived in that case.
    EXPECT_TRUE(BasePopupGUI::HasOpeningPopup() || baseline < 0);
    // Opening a popup that is already open counts again, although there is one instance.
    gui().Open<CountedPopupGUI>();
    EXPECT_EQ(Opening(), 2);
    gui().Close<CountedPopupGUI>();
    // The close lowers the count when its animation ends, not when it is called.
    EXPECT_EQ(Opening(), 2);
    StepSeconds(1.0);
    EXPECT_EQ(Opening(), 1);
}

TEST_F(GUIControllerTest, NeverOpenedPopupClosedThroughTheControllerCountsBelowZero) {
    // Close makes the screen from its template although it was never opened, and the finished
    // close still takes one off the count.
    gui().Close<CountedPopupGUI>();
    StepSeconds(1.0);
    EXPECT_EQ(Opening(), -1);
}

TEST_F(GUIControllerTest, PausePopupHoldsOnePauseAndItsCloseButtonWorksWhilePaused) {
    auto& manager = foundation::HjEManager::Ins();
    PausePopupGUI* popup = gui().Open<PausePopupGUI>();
    // The second Open adds to the popup count but must not take a second pause, because one close
    // has to set time going again.
    gui().Open<PausePopupGUI>();
    EXPECT_EQ(manager.numPaused, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    StepSeconds(1.0);  // the opening plays on unscaled time
    int closed = 0;
    popup->OnClose([&] {
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);  // still paused while the callback runs
        ++closed;
    });
    // Goes through UI input instead of calling Close, which shows that buttons respond at time
    // scale 0.
    UIEvents::Click(ScreenTemplate::kCenter);
    EXPECT_EQ(closed, 1);
    // No time has passed since the click, so the pause ends with the close call and doesn't wait
    // for the hiding animation.
    EXPECT_EQ(manager.numPaused, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    StepSeconds(1.0);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(Opening(), 1);  // opened twice, closed once
}

TEST_F(GUIControllerTest, HideAllClosesEveryCachedScreenOpenOrNot) {
    gui().Open<CountedPopupGUI>();
    gui().Open<InstantGUI>();
    gui().Close<InstantGUI>();
    // InstantGUI is already closed and is closed again without harm. The popup was opened once, so
    // its close brings the count back to the baseline.
    gui().HideAllGUI();
    StepSeconds(1.0);
    EXPECT_EQ(Opening(), 0);
    EXPECT_FALSE(gui().Open<InstantGUI>() == nullptr);
}

TEST_F(GUIControllerTest, DestroyedScreenIsMadeAgain) {
    InstantGUI* first = gui().Open<InstantGUI>();
    Destroy(first->gameObject());
    StepFrame();
    InstantGUI* second = gui().Open<InstantGUI>();
    ASSERT_NE(second, nullptr);
    // The new screen has to replace the old cache entry, not join it, or the cache would keep a
    // destroyed object.
    EXPECT_EQ(gui().instantiatedGUIs.size(), 1u);
    EXPECT_EQ(gui().transform().childCount(), 1);
}

TEST_F(GUIControllerTest, ScreensSurviveSceneLoadsWithTheirState) {
    RegisterScene("gui-next-scene", [] { GameObject::Create("floor"); });
    InstantGUI* screen = gui().Open<InstantGUI>();
    SceneManager::LoadScene("gui-next-scene");
    // The load needs frames to take effect, so the checks wait for it.
    StepFrames(3);
    EXPECT_EQ(gui().Open<InstantGUI>(), screen);
    EXPECT_TRUE(screen->gameObject().activeInHierarchy());
}

TEST_F(GUIControllerTest, NewScreensGetTheControllersCameraAndBareOnesStillWork) {
    GameObject& camera = GameObject::Create("UICamera");
    // Set before the first Open, because a screen is given the camera when it is made.
    gui().mainCamera = &camera.AddComponent<Camera>();
    PlainGUI* screen = gui().Open<PlainGUI>();
    EXPECT_EQ(screen->MainCanvas()->worldCamera.get(), gui().mainCamera.get());
    // No canvas, no animation driver: cached, opened and closed at once.
    BareGUI* bare = gui().Open<BareGUI>();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->MainCanvas(), nullptr);
    gui().Close<BareGUI>();
    EXPECT_FALSE(bare->gameObject().activeSelf());
}

TEST_F(GUIControllerTest, ListedScreenTypesAreConcreteOnly) {
    BaseGUIExtension::Register<PlainGUI>();
    BaseGUIExtension::Register<BasePopupGUI>();  // abstract: not listed
    BaseGUIExtension::Register<PausePopupGUI>();
    // Other types may be registered as well, so single names are looked up and the whole list
    // isn't compared.
    const auto names = BaseGUIExtension::AllImplements();
    EXPECT_NE(std::find(names.begin(), names.end(), "PlainGUI"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "PausePopupGUI"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "BasePopupGUI"), names.end());
}

}  // namespace
