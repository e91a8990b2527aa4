/*
 * Exercises the component helpers on live objects: adding a component only when it is absent,
 * switching a list of objects, and a coroutine that activates them one by one with a wait after
 * each. The coroutine test moves time on in 0.05 s steps and counts the active objects in between.
 */
#include "foundation/Scripts/Extensions/SceneObjectExtension.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

using foundation::SceneObjectExtension;
using namespace engine;

namespace {

class Marker : public Component {};

// Runs the coroutine on an object apart from the markers, whose own objects start inactive.
class Host : public Component {};

class SceneObjectExtensionTest : public testsupport::EngineTest {};

TEST_F(SceneObjectExtensionTest, AddUniqueComponentAddsOnce) {
    auto& go = GameObject::Create("go");
    Marker& first = SceneObjectExtension::AddUniqueComponent<Marker>(go);
    EXPECT_EQ(&SceneObjectExtension::AddUniqueComponent<Marker>(go), &first);
    EXPECT_EQ(go.GetComponents<Marker>().size(), 1u);
}

TEST_F(SceneObjectExtensionTest, SetActiveSwitchesEveryObject) {
    std::vector<Marker*> markers;
    for (const char* name : {"a", "b"}) markers.push_back(&GameObject::Create(name).AddComponent<Marker>());
    // A null entry must be passed over without stopping the call.
    markers.push_back(nullptr);
    SceneObjectExtension::SetActive(markers, false);
    EXPECT_FALSE(markers[0]->gameObject().activeSelf());
    EXPECT_FALSE(markers[1]->gameObject().activeSelf());
}

TEST_F(SceneObjectExtensionTest, IEActiveWaitsAfterEachObjectIncludingTheLast) {
    std::vector<Marker*> markers;
    for (const char* name : {"a", "b", "c"}) {
        auto& go = GameObject::Create(name);
        markers.push_back(&go.AddComponent<Marker>());
        go.SetActive(false);
    }
    auto& host = GameObject::Create("host").AddComponent<Host>();
    bool finished = false;
    // The lambda captures nothing, because a coroutine would reach captures through the lambda
    // object. The flag comes in by reference and turns true only after the inner routine's last
    // wait.
    const auto watcher = [](Routine inner, bool& done) -> Routine {
        co_await std::move(inner);
        done = true;
    };
    host.StartCoroutine(watcher(SceneObjectExtension::IEActive(markers, 0.5f), finished));
    const auto activeCount = [&] {
        int n = 0;
        for (Marker* m : markers) n += m->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(activeCount(), 1);  // the first at once
    // Stops one step short of the 0.5 s delay; the next 0.1 s ends one step past it.
    StepSeconds(0.45, 0.05f);
    EXPECT_EQ(activeCount(), 1);
    StepSeconds(0.1, 0.05f);
    EXPECT_EQ(activeCount(), 2);  // at 0.5 s
    StepSeconds(0.5, 0.05f);
    EXPECT_EQ(activeCount(), 3);  // at 1.0 s
    EXPECT_FALSE(finished);
    StepSeconds(0.55, 0.05f);
    EXPECT_TRUE(finished);  // at 1.5 s
}

}  // namespace
