/*
 * Checks player input from injection to what game code reads. Keys, touches, pointer moves and
 * action values are handed to InputService or come from a timed script, and they become visible
 * through Input only once a frame is stepped. The tests therefore alternate between injecting,
 * stepping and reading, and look at the frames in which a state begins, holds and ends. Further
 * tests cover the script parser on its own: its error messages, its time ordering and its file
 * loading.
 */
#include <fstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineTest.h"
#include "support/InputDriver.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineTest {
protected:
    // Looked up on each call, not stored, so it belongs to the current runtime even after a
    // relaunch.
    InputService& input() { return runtime().Service<InputService>(); }
};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    input().PressKey(KeyCode::Space);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "injected input waits for the next frame";
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // A second frame with no new input: the key stays held, but its down edge is over.
    StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKey());
    input().ReleaseKey(KeyCode::Space);
    StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    StepFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndLeavesTheFrameAfterItEnds) {
    input().TouchDown(3, {100.f, 200.f});
    StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a position in the list of current touches, not a finger id: finger 3 is found
    // at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input().TouchMove(3, {130.f, 190.f});
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The change since the previous frame: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.f, -10.f));
    input().TouchUp(3);
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130.f, 190.f));
    // The ended touch was still listed for one frame so that its last phase could be read; now it
    // is gone and index 0 is out of range.
    StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, MoveSumsItsKeysAndAnExternalValueWins) {
    InputAction* move = Input::FindAction("Move");
    ASSERT_NE(move, nullptr);
    input().PressKey(KeyCode::W);
    input().PressKey(KeyCode::D);
    input().PressKey(KeyCode::UpArrow);  // a second binding of the same direction counts once
    StepFrame();
    // W and UpArrow both mean up and D means right, giving (1, 1). The sum is not scaled down to
    // length 1.
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(1.f, 1.f));
    EXPECT_TRUE(move->WasPressedThisFrame());
    // The keys are still held here, yet the set value replaces their sum instead of adding to it.
    input().SetActionValue("Move", {-0.25f, 0.f});
    StepFrame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(-0.25f, 0.f));
    EXPECT_TRUE(move->WasReleasedThisFrame()) << "a value under half actuation is not pressed";
    // Hands the action back to its bindings; the keys were never released, so their sum returns at
    // once.
    input().ReleaseAction("Move");
    StepFrame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(1.f, 1.f));
}

TEST_F(InputTest, ButtonActionsFollowTheirBindings) {
    struct Case {
        const char* action;
        KeyCode key;
    };
    // Each pass takes one key through press, hold and release, so it is up again before the next
    // action is tried.
    for (const Case c : {Case{"Jump", KeyCode::Space}, Case{"Attack", KeyCode::J}, Case{"Drop", KeyCode::G},
                         Case{"Tele", KeyCode::H}, Case{"Up", KeyCode::R}, Case{"Down", KeyCode::Z}}) {
        InputAction* a = Input::FindAction(c.action);
        ASSERT_NE(a, nullptr) << c.action;
        input().PressKey(c.key);
        StepFrame();
        EXPECT_TRUE(a->WasPressedThisFrame()) << c.action;
        StepFrame();
        EXPECT_TRUE(a->IsPressed()) << c.action;
        // Triggering belongs to the frame of the press; a held button is pressed but no longer
        // triggered.
        EXPECT_FALSE(a->triggered()) << c.action;
        input().ReleaseKey(c.key);
        StepFrame();
        EXPECT_TRUE(a->WasReleasedThisFrame()) << c.action;
        EXPECT_FLOAT_EQ(a->ReadValue<float>(), 0.f) << c.action;
    }
    EXPECT_EQ(Input::FindAction("Fly"), nullptr);
}

class FocusListener : public Component {
public:
    // Holds both kinds of event in one list, so that their relative order can be checked too.
    std::vector<std::string> calls;

protected:
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

TEST_F(InputTest, ScriptDrivesMoveKeysTouchesAndApplicationEventsAtTheirTimes) {
    auto& listener = GameObject::Create("Listener").AddComponent<FocusListener>();
    Time::SetTimeScale(0.f);  // scripts run on the real clock
    // Playing only queues the script; its lines take effect as frames pass their times, beginning
    // with the 0.0 line on the first step.
    input().Play(InputScript::Parse(R"(
        # time kind values
        0.0  action Move 0 1
        0.5  action Move release
        0.5  key    down D
        1.0  touch  down 0 540 300
        1.1  touch  move 0 600 300
        1.2  touch  up 0
        1.5  focus  false
        1.5  pause  true
    )"));
    StepFrame();
    EXPECT_EQ(Input::FindAction("Move")->ReadValue<Vector2>(), Vector2(0.f, 1.f));
    StepSeconds(0.5);
    // Two lines fall due at 0.5 s: the release ends the scripted (0, 1), and the held D key then
    // gives (1, 0).
    EXPECT_EQ(Input::FindAction("Move")->ReadValue<Vector2>(), Vector2(1.f, 0.f));
    StepSeconds(0.5);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540.f, 300.f));
    StepSeconds(0.1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(600.f, 300.f));
    EXPECT_TRUE(listener.calls.empty());
    // At about 1.1 s the touch up, focus and pause lines are still to come, so the script counts
    // as running.
    EXPECT_TRUE(input().IsScriptRunning());
    StepSeconds(0.5);
    // Both lines carry the time 1.5, so they arrive in the order in which they were written.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_FALSE(input().IsScriptRunning());
    EXPECT_FALSE(input().applicationFocused());
}

struct BadLine {
    const char* text;
    // A fragment that the error text must contain, not the whole text.
    const char* message;
};
class InputScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrors, NameTheLineAndTheFault) {
    try {
        InputScript::Parse(std::string("0 key down W\n") + GetParam().text, "moves.txt");
        FAIL() << "no error for: " << GetParam().text;
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("moves.txt:2:"), std::string::npos) << e.what();
    }
}
// The faults range over the time, the kind, missing, surplus or unreadable values, and names.
// Action names are case-sensitive, so "move" is unknown, and a misspelt name is refused even when
// the line only releases it. Values outside -1 to 1 are refused, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrors,
    testing::Values(
        BadLine{"x key down W", "expected a number for time"}, BadLine{"-1 key down W", "negative"},
        BadLine{"1 key press W", "down or up"}, BadLine{"1 key down Wiggle", "unknown key 'Wiggle'"},
        BadLine{"1 touch down 0 10", "missing y"}, BadLine{"1 touch down zero 1 2", "integer for finger id"},
        BadLine{"1 action Move", "missing value"}, BadLine{"1 focus maybe", "true or false"},
        BadLine{"1 scroll 0", "missing dy"}, BadLine{"1 shake 3", "unknown kind 'shake'"},
        BadLine{"1 key down W extra", "unexpected 'extra'"},
        BadLine{"1 action Fly 1", "unknown action 'Fly' (Move, Jump, Attack, Drop, Tele, Up, Down)"},
        BadLine{"1 action move 0 1", "unknown action 'move'"},
        BadLine{"1 action Move 1.5 0", "Move takes x and y from -1 to 1, got 1.5 0"},
        BadLine{"1 action Move 0 -2", "Move takes x and y from -1 to 1, got 0 -2"},
        BadLine{"1 action Moev release", "unknown action 'Moev'"}));

// The ends of the stick's range are a full push, not a fault.
TEST(InputScriptTest, TakesTheStickAtTheEndsOfItsRange) {
    const InputScript s = InputScript::Parse("1 action Move -1 1\n2 action Move 1 -1\n3 action Jump 1\n");
    ASSERT_EQ(s.events().size(), 3u);
    EXPECT_EQ(s.events()[0].value, Vector2(-1.f, 1.f));
    EXPECT_EQ(s.events()[1].value, Vector2(1.f, -1.f));
}

// The file order is A down at 1, B down at 0.5, A up at 1 and pointer down at 0.5. Sorted, the two
// 0.5 lines come first, and each pair keeps its own order, so A still goes down before it goes up.
TEST(InputScriptTest, SortsByTimeKeepingTheOrderOfEqualTimesAndLoadsFiles) {
    const InputScript s =
        InputScript::Parse("1 key down A\n0.5 key down B\n1 key up A\n0.5 pointer down 3 4\n");
    ASSERT_EQ(s.events().size(), 4u);
    EXPECT_EQ(s.events()[0].key, KeyCode::B);
    EXPECT_EQ(s.events()[1].kind, InputScript::Kind::PointerDown);
    EXPECT_EQ(s.events()[2].kind, InputScript::Kind::KeyDown);
    EXPECT_EQ(s.events()[3].kind, InputScript::Kind::KeyUp);

    testsupport::TempDir dir;
    std::ofstream(dir / "in.txt") << "0.25 key down Alpha1\n";
    EXPECT_EQ(InputScript::Load(dir / "in.txt").events().at(0).key, KeyCode::Alpha1);
    EXPECT_THROW(InputScript::Load(dir / "missing.txt"), InputScriptError);
    try {
        // This device never reports an end, so reading it to the end would not finish; the loader
        // has to refuse it by its file type.
        InputScript::Load("/dev/zero");
        ADD_FAILURE() << "read a device";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}

TEST(InputScriptTest, ABackwardsScriptSortsWholeKeepingTheFileOrderOfEqualTimes) {
    // Written last event first, each time twice: a key goes down, then up, at the same instant.
    constexpr int kPairs = 20000;
    // The text starts at 20000.5 and counts down to 1.5, so each new pair belongs in front of all
    // the earlier ones.
    std::string text;
    for (int i = kPairs; i > 0; --i) {
        const std::string time = std::to_string(i) + ".5";
        text += time + " key down A\n" + time + " key up A\n";
    }
    const InputScript script = InputScript::Parse(text);
    const auto& events = script.events();
    ASSERT_EQ(events.size(), 2u * kPairs);
    for (size_t i = 0; i < events.size(); i += 2) {
        // Pair number i / 2 has to hold the time i / 2 + 1.5: index 0 gives 1.5 and index 2 gives
        // 2.5. Halves are exact in a double, so parsing adds no rounding.
        ASSERT_DOUBLE_EQ(events[i].time, static_cast<double>(i / 2 + 1) + 0.5);
        ASSERT_EQ(events[i].kind, InputScript::Kind::KeyDown) << i;
        ASSERT_EQ(events[i + 1].time, events[i].time);
        ASSERT_EQ(events[i + 1].kind, InputScript::Kind::KeyUp) << i;
    }
}

// Down, move and up all arrive before one step, so the frame shows a single touch that has already
// ended. Its delta still covers the whole path: 90 - 10 = 80 and 40 - 10 = 30.
TEST_F(InputTest, SwipeWithinOneFrameEndsWhereItMoved) {
    testsupport::InputDriver::Swipe(1, {10.f, 10.f}, {90.f, 40.f});
    StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(90.f, 40.f));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(80.f, 30.f));
    testsupport::InputDriver::SetMove({0.f, -1.f});
    StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::FindAction("Move")->ReadValue<Vector2>(), Vector2(0.f, -1.f));
}

// Records the wheel it is given.
class WheelListener : public Component, public IScrollHandler {
public:
    std::vector<Vector2> wheels;
    void OnScroll(PointerEventData& e) override { wheels.push_back(e.scrollDelta); }
};

TEST_F(InputTest, ScriptedWheelReachesTheUIAtThePointerOnTheNextFrame) {
    GameObject& area = uitest::MakeRect(uitest::MakeCanvas().gameObject(), "area", {0, 0}, {100, 100});
    auto& listener = area.AddComponent<WheelListener>();
    // All four lines are due at once. The first turn happens at (50, 50), inside the 100 by 100
    // area, and the second at (500, 500), outside it. Each turn must go to where the pointer was
    // at that line; using the frame's final position for both would lose the first.
    input().Play(
        InputScript::Parse("0 pointer move 50 50\n0 scroll 0 -2\n0 pointer move 500 500\n0 scroll 1 0\n"));
    EXPECT_TRUE(listener.wheels.empty());
    StepFrame();
    EXPECT_EQ(listener.wheels, std::vector<Vector2>{Vector2(0, -2)}) << "the second turn is off the area";
}

TEST_F(InputTest, PointerButtonFollowsTheLeftMouseKeyAndKeyboardFlagIsPerRuntime) {
    input().PointerDown({10.f, 20.f});
    StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10.f, 20.f, 0.f));
    input().PointerUp({12.f, 20.f});
    StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::keyboardPresent());
    Input::SetDebugShortcuts(true);
    // The request is remembered though it has no effect yet: once a keyboard is present, the
    // shortcuts are on without a second call.
    EXPECT_FALSE(Input::debugShortcuts()) << "no keyboard, no shortcut";
    Input::SetKeyboardPresent(true);
    EXPECT_TRUE(Input::keyboardPresent());
    EXPECT_TRUE(Input::debugShortcuts());
    // A new runtime starts without either flag, so they must not live in state that outlasts it.
    Relaunch();
    EXPECT_FALSE(Input::keyboardPresent());
    EXPECT_FALSE(Input::debugShortcuts());
}

}  // namespace
