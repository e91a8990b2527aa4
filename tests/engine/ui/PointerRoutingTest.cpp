/*
 * Checks which UI element receives a pointer event and what the stock controls make of it. Tests
 * place rectangles on a canvas, send presses, moves, releases and wheel steps through UIEvents,
 * and compare click names, handler logs or control values. The first tests settle who is hit, by
 * draw order, sorting order and canvas groups; later ones follow a press into a click or a drag.
 * The rest cover scroll views, toggles and sliders. Input is handled as it is sent, so most checks
 * need no frame step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvents.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PointerRouting : public testsupport::EngineTest {
protected:
    Canvas& canvas = uitest::MakeCanvas();
    std::vector<std::string> clicks;

    Button& MakeButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size = {100, 100}) {
        GameObject& go = uitest::MakeRect(parent, name, at, size);
        auto& b = go.AddComponent<Button>();
        // The name is captured by value because the listener outlives this call's arguments.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST_F(PointerRouting, TopMostTargetTakesTheClick) {
    MakeButton(canvas.gameObject(), "below", {0, 0});
    MakeButton(canvas.gameObject(), "above", {50, 50});
    UIEvents::Click({75, 75});  // both overlap here; the later sibling is drawn on top
    // Only the lower button covers this point, and the next click hits nothing, so two of the
    // three clicks are recorded.
    UIEvents::Click({25, 25});
    UIEvents::Click({500, 500});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(PointerRouting, HigherSortingOrderWinsOverHierarchy) {
    // The back button is created last, so creation order alone would favour it; the sorting order
    // of 5 has to decide.
    Canvas& front = uitest::MakeCanvas("front", 5);
    MakeButton(front.gameObject(), "front", {0, 0});
    MakeButton(canvas.gameObject(), "back", {0, 0});
    UIEvents::Click({10, 10});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
}

TEST_F(PointerRouting, GroupsGateRaycastsAndInteraction) {
    MakeButton(canvas.gameObject(), "below", {0, 0});
    Button& top = MakeButton(canvas.gameObject(), "top", {0, 0});
    auto& group = top.gameObject().AddComponent<CanvasGroup>();

    group.interactable = false;  // still catches the pointer, so nothing below is clicked
    UIEvents::Click({10, 10});
    EXPECT_TRUE(clicks.empty());

    group.blocksRaycasts = false;  // lets the pointer through
    UIEvents::Click({10, 10});
    EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));

    // The group is set to block again but its object is inactive, so it must not catch the pointer
    // and the button below gets its second click.
    top.gameObject().SetActive(false);
    group.blocksRaycasts = true;
    UIEvents::Click({10, 10});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerRouting, ClickNeedsPressAndReleaseOnTheSameButton) {
    MakeButton(canvas.gameObject(), "a", {0, 0});
    MakeButton(canvas.gameObject(), "b", {200, 0});
    // Button a spans x from 0 to 100 and b from 200 to 300. Pressing one and releasing on the
    // other clicks neither.
    UIEvents::PointerDown(0, {10, 10});
    UIEvents::PointerUp(0, {210, 10});
    EXPECT_TRUE(clicks.empty());
    // The first child is a, since it was made first. A release at another point of the same button
    // still counts as a click.
    Button& a = *canvas.gameObject().transform().GetChild(0).gameObject().GetComponent<Button>();
    UIEvents::PointerDown(0, {10, 10});
    EXPECT_TRUE(a.isPressed());
    UIEvents::PointerUp(0, {20, 20});
    EXPECT_FALSE(a.isPressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));
}

TEST_F(PointerRouting, ClicksWorkWhileTimeIsStopped) {
    MakeButton(canvas.gameObject(), "pause", {0, 0});
    Time::SetTimeScale(0.f);
    StepFrames(3);
    UIEvents::Click({10, 10});
    EXPECT_EQ(clicks, (std::vector<std::string>{"pause"}));
}

// A joystick-like handler: down, drag and up on the element it sits on.
class StickLike : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    std::vector<std::string> log;
    Vector2 lastDelta;
    bool followAtOnce = false;  // drops the drag threshold at the press
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        log.push_back("init");
        // Set on the event of this press, before any move is judged against the threshold.
        if (followAtOnce) e.useDragThreshold = false;
    }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        log.push_back("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

TEST_F(PointerRouting, DragHandlersGetEventsInOrderPastTheThreshold) {
    GameObject& area = uitest::MakeRect(canvas.gameObject(), "area", {0, 0}, {400, 400});
    auto& stick = area.AddComponent<StickLike>();
    // A pointer id other than 0 shows that dragging is not tied to the first pointer.
    UIEvents::PointerDown(3, {100, 100});
    UIEvents::PointerMove(3, {104, 100});  // under the threshold
    UIEvents::PointerMove(3, {130, 100});
    UIEvents::PointerMove(3, {130, 600});  // off the element: the drag goes on
    UIEvents::PointerUp(3, {130, 600});
    EXPECT_EQ(stick.log, (std::vector<std::string>{"down", "init", "begin", "drag", "drag", "up", "end"}));
    // The delta is measured from the previous move, 600 - 100 = 500 upwards, not from the press,
    // which would give (30, 500).
    EXPECT_EQ(stick.lastDelta, Vector2(0, 500));
}

// Listens for the potential drag alone, so it is no drag handler itself.
class PotentialOnly : public Component, public IInitializePotentialDragHandler {
public:
    int calls = 0;
    void OnInitializePotentialDrag(PointerEventData&) override { ++calls; }
};

// The press lands on the knob, which handles neither down nor drag, so both down and init go up to
// the area behind it. The knob listens for init but gets no call, because init goes to the object
// that would receive the drag.
TEST_F(PointerRouting, PotentialDragGoesAtThePressToTheDragHandlerWhichMayDropTheThreshold) {
    GameObject& area = uitest::MakeRect(canvas.gameObject(), "area", {0, 0}, {400, 400});
    auto& stick = area.AddComponent<StickLike>();
    GameObject& knob = uitest::MakeRect(area, "knob", {0, 0}, {100, 100});
    auto& onKnob = knob.AddComponent<PotentialOnly>();
    stick.followAtOnce = true;
    UIEvents::PointerDown(0, {50, 50});
    EXPECT_EQ(stick.log, (std::vector<std::string>{"down", "init"}));
    EXPECT_EQ(onKnob.calls, 0) << "only the object that would take the drag is told";
    // Three units would stay under the normal threshold, as the second half shows with the same
    // move.
    UIEvents::PointerMove(0, {53, 50});
    EXPECT_EQ(stick.log.back(), "drag");
    EXPECT_EQ(stick.lastDelta, Vector2(3, 0));
    UIEvents::PointerUp(0, {53, 50});

    stick.log.clear();
    // The handler leaves the event alone this time, so the dropped threshold must not have carried
    // over from the previous press.
    stick.followAtOnce = false;
    UIEvents::PointerDown(0, {50, 50});
    UIEvents::PointerMove(0, {53, 50});
    EXPECT_EQ(stick.log, (std::vector<std::string>{"down", "init"})) << "the next press has its threshold";
    UIEvents::PointerUp(0, {53, 50});
}

struct WheelCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    bool horizontal;
    bool vertical;
    Vector2 wheel;
    Vector2 contentMove;
};
class PointerWheel : public PointerRouting, public testing::WithParamInterface<WheelCase> {};

TEST_P(PointerWheel, MovesTheViewUnderThePointerAlongItsAxes) {
    const WheelCase& c = GetParam();
    GameObject& view = uitest::MakeRect(canvas.gameObject(), "view", {0, 0}, {300, 300});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = uitest::MakeRect(view, "content", {0, 0}, {600, 600}, false);
    scroll.content = &RectTransform::Of(content);
    scroll.horizontal = c.horizontal;
    scroll.vertical = c.vertical;
    // With no limits on movement, the content shift is exactly wheel times sensitivity, whatever
    // the sizes are.
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    scroll.scrollSensitivity = 50.f;
    MakeButton(content, "row", {0, 0});  // the wheel passes it on to the view

    UIEvents::Scroll({50, 50}, c.wheel);
    EXPECT_EQ(RectTransform::Of(content).anchoredPosition(), c.contentMove);
    // The point lies outside the 300 x 300 view, so the position must stay as the first wheel step
    // left it.
    UIEvents::Scroll({500, 500}, c.wheel);  // over nothing
    EXPECT_EQ(RectTransform::Of(content).anchoredPosition(), c.contentMove);
}

// Content moves against the wheel by 50 per unit. A view with one axis takes the larger wheel
// component whichever way it points: a tilt of -2 beats 1 and gives 2 * 50 = 100 on the vertical
// axis. With both axes on, each component drives its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerWheel,
    testing::Values(WheelCase{"TowardsTheUserShowsBelow", false, true, {0, -1}, {0, 50}},
                    WheelCase{"TiltCountsOnAnOnlyAxis", false, true, {-2, 1}, {0, 100}},
                    WheelCase{"SidewaysViewTakesTheWheel", true, false, {0, 1}, {-50, 0}},
                    WheelCase{"BothAxesMoveTogether", true, true, {1, 1}, {-50, -50}}),
    [](const testing::TestParamInfo<WheelCase>& p) { return std::string(p.param.name); });

TEST_F(PointerRouting, WheelKeepsClampedContentInView) {
    GameObject& view = uitest::MakeRect(canvas.gameObject(), "view", {0, 0}, {300, 300});
    auto& scroll = view.AddComponent<ScrollRect>();
    // At y -300 the 600 tall content has its top level with the view's, which is the normalized
    // position 1. That leaves 300 units to scroll.
    GameObject& content = uitest::MakeRect(view, "content", {0, -300}, {300, 600});
    scroll.content = &RectTransform::Of(content);
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.scrollSensitivity = 100.f;
    UIEvents::Scroll({50, 50}, {0, 1});  // at the top already
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);
    // Five steps of 100 ask for 500 units, more than the 300 there are, so the content has to stop
    // at its bottom end.
    UIEvents::Scroll({50, 50}, {0, -5});
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.f, 1e-4f);
}

TEST_F(PointerRouting, DraggingAScrollCancelsTheButtonPress) {
    GameObject& view = uitest::MakeRect(canvas.gameObject(), "view", {0, 0}, {300, 300});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = uitest::MakeRect(view, "content", {0, -300}, {300, 600}, false);
    scroll.content = &RectTransform::Of(content);
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    MakeButton(content, "row", {0, 300});
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);

    // Pulling down at the top: the press on the row is cancelled and the content stays clamped.
    UIEvents::PointerDown(0, {50, 150});
    UIEvents::PointerMove(0, {50, 50});
    UIEvents::PointerUp(0, {50, 50});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);

    UIEvents::PointerDown(0, {50, 100});
    // Dragging up by 150 of the 300 units that can scroll gives 0.5, and the release after it must
    // not click anything.
    UIEvents::PointerMove(0, {50, 250});
    UIEvents::PointerUp(0, {50, 250});
    EXPECT_TRUE(clicks.empty());
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4f);
    // Position 0 lines up the bottom edges, which moves the content from its first y of -300 to 0.
    scroll.SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(RectTransform::Of(content).anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(PointerRouting, ToggleAndSliderFollowThePointer) {
    GameObject& t = uitest::MakeRect(canvas.gameObject(), "toggle", {0, 0}, {50, 50});
    auto& toggle = t.AddComponent<Toggle>();
    std::vector<bool> values;
    toggle.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    UIEvents::Click({10, 10});
    UIEvents::Click({10, 10});
    // A new toggle is on, so the first click reports false and the second true.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    // Changes the state silently, so the listener's list keeps its two entries.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(values.size(), 2u);

    GameObject& s = uitest::MakeRect(canvas.gameObject(), "slider", {100, 100}, {200, 20});
    auto& slider = s.AddComponent<Slider>();
    slider.maxValue = 10.f;
    slider.wholeNumbers = true;
    UIEvents::PointerDown(0, {150, 110});
    EXPECT_FLOAT_EQ(slider.value(), 3.f);  // 2.5 rounds to even
    // The slider spans x from 100 to 300. The drag carries on past its right end and the value is
    // held at the maximum of 10.
    UIEvents::PointerMove(0, {400, 110});
    UIEvents::PointerUp(0, {400, 110});
    EXPECT_FLOAT_EQ(slider.value(), 10.f);
    slider.interactable = false;
    // A press at the far left would ask for the low end, but a slider that is not interactable
    // keeps its value.
    UIEvents::PointerDown(0, {100, 110});
    UIEvents::PointerUp(0, {100, 110});
    EXPECT_FLOAT_EQ(slider.value(), 10.f);
}

}  // namespace
