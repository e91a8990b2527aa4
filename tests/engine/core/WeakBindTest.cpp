/*
 * Checks callbacks that hold their target weakly: they reach a component while it lives and do
 * nothing once it is destroyed. The first test calls the bound functions directly, and the second
 * goes through a button's click event.
 */
#include "engine/core/WeakBind.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class Counter : public Component {
public:
    void Add() { ++count; }
    void AddBy(int n, const std::string& why) {
        count += n;
        reason = why;
    }
    int count = 0;
    std::string reason;
};
using WeakBindTest = testsupport::EngineTest;
}  // namespace

TEST_F(WeakBindTest, CallsThroughWhileTheTargetLivesAndNothingAfter) {
    GameObject& go = GameObject::Create("counter");
    Counter& counter = go.AddComponent<Counter>();
    const std::function<void()> byMember = WeakBind(&counter, &Counter::Add);
    const std::function<void(int, const std::string&)> withArguments = WeakBind(&counter, &Counter::AddBy);
    // A lambda receives the living target as its first parameter, so it need not capture a pointer
    // that could dangle.
    const std::function<void(bool)> byLambda = WeakBind(&counter, [](Counter& self, bool twice) {
        self.Add();
        if (twice) self.Add();
    });
    byMember();
    withArguments(10, "reward");
    byLambda(true);
    // 1 from the member, 10 with arguments and 2 from the lambda, which adds twice for true.
    EXPECT_EQ(counter.count, 13);
    EXPECT_EQ(counter.reason, "reward");

    Destroy(go);
    // From here on the counter reference dangles, so nothing is read from it; the test only makes
    // the calls.
    StepFrame();
    // The object is gone: a late click or ad result must not reach freed memory.
    byMember();
    withArguments(1, "late");
    byLambda(false);
}

TEST_F(WeakBindTest, BindClickIgnoresAMissingButtonAndADestroyedTarget) {
    GameObject& go = GameObject::Create("screen");
    Counter& counter = go.AddComponent<Counter>();
    Ref<Button> none;
    BindClick(none, &counter, &Counter::Add);  // a template without the button binds nothing

    GameObject& buttonObject = GameObject::Create("button");
    Ref<Button> button(buttonObject.AddComponent<Button>());
    BindClick(button, &counter, &Counter::Add);
    button->onClick.Invoke();
    // Exactly one, so the earlier bind to the empty reference added nothing.
    EXPECT_EQ(counter.count, 1);

    Destroy(go);
    StepFrame();
    button->onClick.Invoke();  // the button outlives its screen
}
