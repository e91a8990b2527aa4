/*
 * Checks that an EventTrigger turns pointer input into calls on the entries registered for each
 * event type. Tests add entries whose callbacks write a name to a shared log, feed raw presses,
 * moves and wheel steps through UIEvents, and compare the log. This covers both the order in which
 * events arrive and the trigger's habit of taking events that it has no entry for.
 */
#include "engine/ui/EventTrigger.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvents.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class EventTriggerTest : public testsupport::EngineTest {
protected:
    Canvas& canvas = uitest::MakeCanvas();
    std::vector<std::string> log;

    void Add(EventTrigger& trigger, EventTriggerType type, std::string name) {
        EventTrigger::Entry entry;
        entry.eventID = type;
        // The listener outlives this call, so it owns its copy of the name; only the log is
        // reached through the fixture.
        entry.callback.AddListener(
            [this, name = std::move(name)](PointerEventData&) { log.push_back(name); });
        trigger.triggers.push_back(std::move(entry));
    }
};

TEST_F(EventTriggerTest, EntriesRunForTheEventsOfTheirTypeInEntryOrder) {
    auto& trigger =
        uitest::MakeRect(canvas.gameObject(), "area", {0, 0}, {200, 200}).AddComponent<EventTrigger>();
    using T = EventTriggerType;
    // The list is deliberately not in event order, so the log can match only if dispatch decides
    // the sequence. The two PointerDown entries show that entries of one type run in the order
    // they were added.
    for (const auto& [type, name] :
         std::vector<std::pair<T, std::string>>{{T::Scroll, "scroll"},
                                                {T::PointerEnter, "enter"},
                                                {T::PointerExit, "exit"},
                                                {T::PointerDown, "down"},
                                                {T::PointerUp, "up"},
                                                {T::PointerClick, "click"},
                                                {T::InitializePotentialDrag, "init"},
                                                {T::BeginDrag, "begin"},
                                                {T::Drag, "drag"},
                                                {T::EndDrag, "end"},
                                                {T::PointerDown, "down again"}}) {
        Add(trigger, type, name);
    }
    UIEvents::PointerDown(0, {50, 50});
    // Forty units pass the drag threshold, giving begin and drag from one move. The release still
    // counts as a click, logged between up and end.
    UIEvents::PointerMove(0, {50, 90});
    UIEvents::PointerUp(0, {50, 90});
    UIEvents::Scroll({50, 90}, {0, 1});
    UIEvents::PointerMove(0, {500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "down again", "init", "begin", "drag", "up",
                                             "click", "end", "scroll", "exit"}));
}

TEST_F(EventTriggerTest, TakesEventsItHasNoEntryForSoTheyDoNotReachItsParents) {
    GameObject& buttonObject = uitest::MakeRect(canvas.gameObject(), "button", {0, 0}, {200, 200});
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    auto& trigger = uitest::MakeRect(buttonObject, "cover", {0, 0}, {100, 100}).AddComponent<EventTrigger>();
    Add(trigger, EventTriggerType::Drag, "drag");
    // Lands on the cover, whose only entry is for Drag, yet the click stops there. The point (150,
    // 150) lies outside the cover and reaches the button, hence one click.
    UIEvents::Click({50, 50});
    UIEvents::Click({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
