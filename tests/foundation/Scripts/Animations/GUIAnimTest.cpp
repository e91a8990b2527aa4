/*
 * Checks how a screen's driver plays the fade, move and scale animations of its children towards a
 * visible or hidden look. The driver gathers them when it is added, so each test builds its
 * children first and calls Driver last. PlayAnim puts every animation at its opposite look, runs
 * the tweens on unscaled time and calls back after the last one that must be waited for. Tests
 * step in fixed frames and read alpha, position, scale and the root group's interactable flag
 * between steps.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Animations/GUIAnim.h"
#include "foundation/Scripts/Animations/GraphicFade.h"
#include "foundation/Scripts/Animations/GraphicMove.h"
#include "foundation/Scripts/Animations/GraphicScale.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace HjExtension::Animation;

namespace {

// An eighth of a second is exact in binary, so frame counts convert to tween times without drift:
// 4 steps are exactly 0.5 s.
constexpr float kStep = 0.125f;

// A screen root with a canvas group and a driver, built the way a template is: children first, then
// the driver wakes and collects them.
class GUIAnimTest : public testsupport::EngineTest {
protected:
    // Members initialise in declaration order after the base class, so root must stay above group,
    // which is added to it.
    GameObject& root = GameObject::Create("Screen");
    CanvasGroup& group = root.AddComponent<CanvasGroup>();

    GameObject& Child(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetParent(root.transform(), false);
        RectTransform::Of(go);
        return go;
    }
    // The fade works on the child's own CanvasGroup; the root's group is kept apart for the
    // interactable checks.
    GraphicFade& Fade(GameObject& go, float seconds = 0.5f) {
        go.AddComponent<CanvasGroup>();
        auto& fade = go.AddComponent<GraphicFade>();
        fade.visibleConfigs = {{Ease::Linear, seconds}, 1.f};
        fade.hiddenConfigs = {{Ease::Linear, seconds}, 0.f};
        return fade;
    }
    GraphicMove& Move(GameObject& go, float delay) {
        auto& move = go.AddComponent<GraphicMove>();
        move.delayPlay = delay;
        move.visibleConfigs = {{Ease::Linear, 0.5f}, {0.f, 0.f}};
        // The hidden look lies 400 units below the visible one.
        move.hiddenConfigs = {{Ease::Linear, 0.5f}, {0.f, -400.f}};
        return move;
    }
    // With mustWait false the scale still animates but does not hold back the finish callback.
    GraphicScale& Scale(GameObject& go, bool mustWait) {
        auto& scale = go.AddComponent<GraphicScale>();
        scale.mustWait = mustWait;
        scale.visibleConfigs = {{Ease::Linear, 0.5f}, Vector3::one};
        scale.hiddenConfigs = {{Ease::Linear, 0.5f}, Vector3::zero};
        return scale;
    }
    GUIAnim& Driver() { return root.AddComponent<GUIAnim>(); }
    void Step(int frames) { StepFrames(frames, kStep); }
};

// In all three cases there is nothing to wait for, so the callback must have run by the time
// PlayAnim returns, with no frame stepped.
TEST_F(GUIAnimTest, NothingToAnimateFinishesInsidePlayAnim) {
    struct Case {
        const char* name;
        bool withFade;
        bool skipOpen;
        bool mustWait;
    };
    const Case cases[] = {{"no animations", false, false, true},
                          {"open skipped", true, true, true},
                          {"scales that do not wait", false, false, false}};
    for (const Case& c : cases) {
        GameObject& go = Child(c.name);
        if (c.withFade) Fade(go);
        if (!c.mustWait) Scale(go, false);
        GUIAnim& anim = Driver();
        anim.skipOpenAnim = c.skipOpen;
        bool finished = false;
        anim.PlayAnim(GraphicState::Visible, [&] { finished = true; });
        EXPECT_TRUE(finished) << c.name;
        Destroy(go);
        Destroy(anim);
        // Gives the destroyed child and driver a frame to go, so the next case's driver does not
        // collect leftovers.
        StepFrame();
    }
}

TEST_F(GUIAnimTest, SkippedStateIsAppliedAtOnceWithoutTouchingInteractable) {
    GameObject& panel = Child("Panel");
    GraphicFade& fade = Fade(panel);
    GUIAnim& anim = Driver();
    anim.skipCloseAnim = true;
    // Set to false beforehand, so a skipped animation that switched input back on at its end would
    // be noticed.
    group.interactable = false;
    anim.PlayAnim(GraphicState::Hidden, nullptr);
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.f);
    EXPECT_FALSE(group.interactable);
    (void)fade;
}

// The fade ends after 2 steps; the move waits 2 and runs 4, so it ends after 6. The screen
// finishes with the slower one, and a time scale of 0 shows that neither depends on game time.
TEST_F(GUIAnimTest, PlayWaitsForTheLastAnimationOnUnscaledTime) {
    GameObject& panel = Child("Panel");
    Fade(panel, 0.25f);
    Move(panel, 0.25f);  // waits, then moves for 0.5 s
    GUIAnim& anim = Driver();
    anim.animatingInteractable = false;
    Time::SetTimeScale(0.f);
    int finished = 0;
    anim.PlayAnim(GraphicState::Visible, [&] { ++finished; });
    EXPECT_FALSE(group.interactable);  // input is ignored while the screen animates
    auto& rect = RectTransform::Of(panel);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0.f, -400.f));  // from the hidden look
    Step(2);
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1.f);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0.f, -400.f));  // still in its delay
    EXPECT_EQ(finished, 0);
    // Brings the total to 9 steps, comfortably past the 6 needed.
    Step(7);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0.f, 0.f));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(group.interactable);
}

TEST_F(GUIAnimTest, InterruptedPlayNeverFinishes) {
    GameObject& panel = Child("Panel");
    Fade(panel);
    GUIAnim& anim = Driver();
    std::vector<std::string> log;
    anim.PlayAnim(GraphicState::Visible, [&] { log.push_back("open"); });
    // Half of the 0.5 s fade, so alpha is on its way up when the second play breaks in. That play
    // starts from the full visible look and not from the alpha reached.
    Step(2);
    anim.PlayAnim(GraphicState::Hidden, [&] { log.push_back("close"); });
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1.f);  // from the visible look
    // One second is enough for both fades, so a surviving first play would have logged "open" too.
    Step(8);
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.f);
}

TEST_F(GUIAnimTest, InstantStateLeavesRunningTweensAlone) {
    GameObject& panel = Child("Panel");
    GraphicFade& fade = Fade(panel);
    GUIAnim& anim = Driver();
    bool finished = false;
    anim.PlayAnim(GraphicState::Visible, [&] { finished = true; });
    Step(1);
    // SetState writes the hidden look but does not stop the tween, whose next steps overwrite it
    // and still carry alpha to 1 and finish.
    fade.SetState(GraphicState::Hidden);
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.f);
    Step(4);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1.f);
}

// One child per reason to be left out: an inactive object, and an animation that opts out of the
// driver. Both are set before Driver, since that is when collecting happens.
TEST_F(GUIAnimTest, CollectsDrivenAnimationsOfActiveObjectsOnly) {
    GameObject& shown = Child("Shown");
    Fade(shown);
    GameObject& hidden = Child("Hidden");
    Fade(hidden);
    hidden.SetActive(false);
    GameObject& own = Child("Own");
    Fade(own).ControlByGUIAnim = false;
    GUIAnim& anim = Driver();
    ASSERT_EQ(anim.anims.size(), 1u);
    EXPECT_EQ(&anim.anims[0]->gameObject(), &shown);
}

TEST_F(GUIAnimTest, ScaleThatDoesNotWaitStillAnimates) {
    GameObject& panel = Child("Panel");
    GraphicScale& scale = Scale(panel, false);
    bool finished = false;
    // Played directly, without a driver: the callback comes at once although the scale has only
    // just been set to zero.
    scale.PlayAnimation(GraphicState::Visible, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(panel.transform().localScale(), Vector3::zero);
    Step(5);
    EXPECT_EQ(panel.transform().localScale(), Vector3::one);
    scale.PlayAnimation(GraphicState::Hidden, nullptr);
    // One step into a four-step tween, so killing it must leave the scale partway instead of
    // jumping to either end.
    Step(1);
    scale.KillAnimation();
    const Vector3 stopped = panel.transform().localScale();
    Step(4);
    EXPECT_EQ(panel.transform().localScale(), stopped);
}

}  // namespace
