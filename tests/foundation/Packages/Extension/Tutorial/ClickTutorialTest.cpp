/*
 * Drives a click tutorial from its start through HjEManager to its end, and checks what the player
 * can and cannot press meanwhile. Showing it pauses the game and lays an overlay over the canvas,
 * with a hole above one taught button. A click through that hole, or disabling the overlay, ends
 * it, releases its pause and calls the finish callback once. The fixture counts button clicks and
 * finishes, so each test performs some steps and then compares these counters with the pause count
 * and the time scale.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvents.h"
#include "foundation/Packages/Extension/Tutorial/ClickTutorial.h"
#include "foundation/Packages/Extension/Tutorial/TutorialHoleController.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector2;
using foundation::ClickTutorial;
using foundation::HjEManager;
using foundation::TutorialHoleController;

namespace {

class ClickTutorialTest : public testsupport::EngineTest {
protected:
    ClickTutorialTest() {
        // Registered before any test calls Show, so the overlay's path leads to one built in code
        // and no prefab asset is needed.
        engine::Prefab::Register(HjEManager::kClickTutorialPath, &ClickTutorial::BuildDefault);
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        canvas->UpdatePlacement();
        // Buttons are 200 by 100 around their centre, so this one covers x 0 to 200 and y 50 to
        // 150, while the other covers x 500 to 700 and y 1150 to 1250. They never overlap, and a
        // click at either centre is unambiguous.
        taught = &MakeButton("Taught", {100, 100}, taughtClicks);
        other = &MakeButton("Other", {600, 1200}, otherClicks);
    }
    // The body runs before members and base class are destroyed, so a finish callback set off here
    // still finds a live counter behind its captured this.
    ~ClickTutorialTest() override {
        // The runtime's teardown disables a showing overlay, whose finish would count into this fixture.
        if (ClickTutorial* shown = Overlay()) shown->gameObject().SetActive(false);
    }

    // The listener keeps a reference to clicks, so the counter must outlive the button's use; the
    // fixture passes its own members.
    engine::Button& MakeButton(const std::string& name, Vector2 at, int& clicks) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetParent(canvas->transform(), false);
        auto& rect = engine::RectTransform::Of(go);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition(at);
        go.AddComponent<engine::Image>();
        auto& button = go.AddComponent<engine::Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    void Show() {
        HjEManager::Ins().ShowClickTutorial(*canvas, *taught, [this] { ++finished; });
        // Inactive objects are searched too, because a tutorial that ends inside the call above
        // has already gone back to the pool.
        const auto all = engine::FindObjectsOfType<ClickTutorial>(true);
        if (!all.empty()) overlay = all.front();
    }
    // The overlay last shown (the pool may keep it elsewhere once recycled).
    ClickTutorial* Overlay() const { return overlay.get(); }

    engine::Canvas* canvas = nullptr;
    engine::Button* taught = nullptr;
    engine::Button* other = nullptr;
    // These initialisers run before the constructor body, so the buttons bind to counters that
    // already hold zero.
    int taughtClicks = 0;
    int otherClicks = 0;
    int finished = 0;
    engine::Ref<ClickTutorial> overlay;
};

TEST_F(ClickTutorialTest, PausesAndPutsTheHoleOverTheButton) {
    Show();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->IsShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(HjEManager::Ins().numPaused, 1);
    // The hole takes the button's size and position, while the root's anchors from 0 to 1 stretch
    // the overlay over its whole parent.
    EXPECT_EQ(Overlay()->mask->sizeDelta(), Vector2(200, 100));
    EXPECT_EQ(Overlay()->mask->transform().position(), taught->transform().position());
    EXPECT_EQ(Overlay()->root->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(Overlay()->root->anchorMax(), Vector2(1, 1));
}

TEST_F(ClickTutorialTest, OnlyTheTaughtButtonTakesClicksAndItEndsTheTutorialOnce) {
    Show();
    StepFrames(3);  // paused frames: the UI still answers
    // This point lies outside the hole, so the overlay swallows the click and the static zone flag
    // reads false.
    engine::UIEvents::Click({600, 1200});
    EXPECT_EQ(otherClicks, 0);
    EXPECT_FALSE(TutorialHoleController::IsInTutorialZone);
    EXPECT_EQ(finished, 0);

    engine::UIEvents::Click({100, 100});
    EXPECT_TRUE(TutorialHoleController::IsInTutorialZone);
    EXPECT_EQ(taughtClicks, 1);  // the button's own listeners still run
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Overlay()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(HjEManager::Ins().numPaused, 0);

    // With the overlay gone, the taught button behaves normally: its own count rises to 2 while
    // finished stays at 1.
    engine::UIEvents::Click({100, 100});
    EXPECT_EQ(taughtClicks, 2);
    EXPECT_EQ(finished, 1);
    engine::UIEvents::Click({600, 1200});
    EXPECT_EQ(otherClicks, 1);
}

// Pauses are counted: the outer one and the tutorial's make 2, and ending the tutorial takes off
// only its own. The remaining 1 keeps the time scale at 0.
TEST_F(ClickTutorialTest, DisablingTheOverlayEndsItOnceAndRestoresThePause) {
    HjEManager::Ins().Pause();  // an outer pause stays
    Show();
    ASSERT_EQ(HjEManager::Ins().numPaused, 2);
    Overlay()->gameObject().SetActive(false);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(HjEManager::Ins().numPaused, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    engine::UIEvents::Click({100, 100});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(taught->onClick.ListenerCount(), 1);  // the tutorial stopped listening
}

// A button that cannot be clicked would leave the game paused for good, so the tutorial starts and
// finishes within Show, before any frame is stepped.
TEST_F(ClickTutorialTest, InactiveButtonEndsItAtOnce) {
    taught->gameObject().SetActive(false);
    Show();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(HjEManager::Ins().numPaused, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->IsInPool());
    EXPECT_FALSE(Overlay()->IsShowing());
}

TEST_F(ClickTutorialTest, PooledOverlayIsReusedForTheNextTutorial) {
    Show();
    engine::UIEvents::Click({100, 100});
    ClickTutorial* first = Overlay();
    Show();
    EXPECT_EQ(Overlay(), first);
    EXPECT_TRUE(first->IsShowing());
    engine::UIEvents::Click({100, 100});
    EXPECT_EQ(finished, 2);
    // Only the fixture's own listener is left after two rounds, so reuse does not pile up tutorial
    // listeners on the button.
    EXPECT_EQ(taught->onClick.ListenerCount(), 1);
}

TEST_F(ClickTutorialTest, DisabledHoleLetsNothingThrough) {
    Show();
    auto* hole = Overlay()->mask->GetComponent<TutorialHoleController>();
    ASSERT_NE(hole, nullptr);
    hole->SetEnabled(false);
    // A valid location means the mask itself takes the hit. With the hole disabled that is so even
    // over the button, and the click never reaches it.
    EXPECT_TRUE(hole->IsRaycastLocationValid({100, 100}, nullptr));
    EXPECT_FALSE(TutorialHoleController::IsInTutorialZone);
    engine::UIEvents::Click({100, 100});
    EXPECT_EQ(taughtClicks, 0);
    EXPECT_EQ(finished, 0);
}

}  // namespace
