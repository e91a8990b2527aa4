/*
 * Spawning and recycling pooled objects is exercised here, from queue order and naming to scene
 * loads and timed returns. A spawn takes the oldest idle copy from the queue named after the
 * template, or makes a new copy when none is usable; a recycle deactivates the object, moves it
 * under the pool and queues it again. Copies that recycle themselves do so after a wait in game
 * time or real time, and an early recycle has to cancel that wait. Spawn and recycle counters on
 * the test component tell a reused object from a fresh one.
 */
#include "foundation/Scripts/Pool/PoolObjects.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/Pool/PoolExtension.h"
#include "support/EngineTest.h"

namespace {

using foundation::PoolObjects;
using foundation::RecyclableObject;

// The counters live as long as the object, so a reused copy shows spawns of 2 while a new one
// shows 1.
class Coin : public RecyclableObject {
public:
    int spawns = 0;
    int recycles = 0;
    void OnSpawn() override {
        ++spawns;
        // Passes on to the base so that its own spawn handling still runs for this type.
        RecyclableObject::OnSpawn();
    }
    void OnRecycled() override { ++recycles; }
};

// Sits beside Coin on the same template without being recyclable, for spawns that ask for a
// different component.
class OtherComponent : public engine::Component {};

class Pool : public testsupport::EngineTest {
protected:
    Pool() {
        // The local position is deliberately not zero, so a test can tell whether a spawn kept the
        // template's pose or replaced it.
        engine::Prefab::Register("Tests/Pool/Coin", [](engine::GameObject& root) {
            root.AddComponent<Coin>();
            root.AddComponent<OtherComponent>();
            root.transform().SetLocalPosition({1.f, 2.f, 3.f});
        });
        engine::Prefab::Register("Tests/Pool/Named", [](engine::GameObject& root) {
            // Gives the template an explicit pool name, which then takes the place of the one
            // derived from the template.
            root.AddComponent<Coin>().SetPoolName("Gems");
        });
        coin = engine::Prefab::Find("Tests/Pool/Coin");
    }
    PoolObjects& pool() { return PoolObjects::Ins(); }
    engine::Prefab coin;
};

TEST_F(Pool, RecycledObjectIsReusedOnceEvenWhenRecycledTwice) {
    Coin* a = pool().Spawn<Coin>(coin);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->spawns, 1);
    EXPECT_FALSE(a->IsInPool());
    EXPECT_EQ(a->transform().position(), engine::Vector3(1.f, 2.f, 3.f));  // the template's own pose

    a->Recycle();
    // The second call must do nothing. If it queued the object again, two later spawns would hand
    // out the same instance to two users.
    a->Recycle();
    EXPECT_TRUE(a->IsInPool());
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->recycles, 1);
    EXPECT_EQ(pool().IdleCount("Coin"), 1u);
    // Idle objects are parented to the pool itself, which takes them out of whatever hierarchy
    // they were used in.
    EXPECT_EQ(a->transform().parent(), &pool().transform());

    Coin* b = pool().Spawn<Coin>(coin);
    // Same pointer, with its spawn count now at 2: the queued copy came back and no new one was
    // made.
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(b->spawns, 2);
    EXPECT_EQ(pool().IdleCount("Coin"), 0u);
}

TEST_F(Pool, QueuesAreFirstInFirstOut) {
    Coin* a = pool().Spawn<Coin>(coin);
    Coin* b = pool().Spawn<Coin>(coin);
    // Recycled in the order a, b, so they must be handed out again as a, b; a stack would return b
    // first.
    a->Recycle();
    b->Recycle();
    EXPECT_EQ(pool().Spawn<Coin>(coin), a);
    EXPECT_EQ(pool().Spawn<Coin>(coin), b);
}

TEST_F(Pool, CopiesShareTheTemplatesPoolNameWhateverTheirObjectName) {
    Coin* a = pool().Spawn<Coin>(coin);
    // The object's name changes while it is in use, yet it returns to the "Coin" queue. Were the
    // queue picked by object name, the next spawn would not find it.
    a->gameObject().SetName("Coin(Clone)");
    EXPECT_EQ(a->PoolName(), "Coin");
    a->Recycle();
    EXPECT_EQ(pool().IdleCount("Coin"), 1u);

    Coin* gem = pool().Spawn<Coin>(engine::Prefab::Find("Tests/Pool/Named"));
    EXPECT_EQ(gem->PoolName(), "Gems");
    gem->Recycle();
    EXPECT_EQ(pool().IdleCount("Gems"), 1u);
    EXPECT_EQ(pool().Spawn<Coin>(engine::Prefab::Find("Tests/Pool/Named")), gem);
}

TEST_F(Pool, SpawnAsAnotherTypeGivesTheComponentOrNull) {
    // The type argument selects which component of the spawned object is returned. The object
    // still has to be recyclable, and a type it does not carry gives null.
    EXPECT_NE(pool().Spawn<OtherComponent>(coin), nullptr);
    EXPECT_EQ(pool().Spawn<foundation::HjEManager>(coin), nullptr);
}

TEST_F(Pool, SpawnUnderParentSitsAtItsOriginWithZeroLocalRotation) {
    auto& parent = engine::GameObject::Create("parent").transform();
    parent.SetPosition({10.f, 0.f, 0.f});
    // The parent is moved and turned so that zero local values differ from zero world values;
    // matching the parent's rotation therefore proves a zero local one.
    parent.SetEulerAngles({0.f, 90.f, 0.f});
    Coin* a = pool().Spawn<Coin>(coin, &parent);
    EXPECT_EQ(a->transform().parent(), &parent);
    EXPECT_EQ(a->transform().localPosition(), engine::Vector3::zero);
    EXPECT_NEAR(engine::Quaternion::Angle(a->transform().rotation(), parent.rotation()), 0.f, 1e-3f);

    // Passing a null parent still selects the parent form of the call, so the copy sits at the
    // origin instead of the template's (1, 2, 3).
    Coin* b = pool().Spawn<Coin>(coin, nullptr);
    EXPECT_EQ(b->transform().localPosition(), engine::Vector3::zero);
}

TEST_F(Pool, SpawnAtPositionAndRotation) {
    const auto rot = engine::Quaternion::Euler(0.f, 45.f, 0.f);
    Coin* a = pool().Spawn<Coin>(coin, engine::Vector3(5.f, 0.f, 5.f), rot);
    EXPECT_EQ(a->transform().position(), engine::Vector3(5.f, 0.f, 5.f));
    EXPECT_NEAR(engine::Quaternion::Angle(a->transform().rotation(), rot), 0.f, 1e-3f);
}

TEST_F(Pool, IdleObjectDestroyedBehindThePoolsBackIsSkipped) {
    Coin* a = pool().Spawn<Coin>(coin);
    a->Recycle();
    // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    engine::Ref<Coin> stale(a);
    engine::Destroy(a->gameObject());
    // The destruction is checked after a frame has passed, and the pool's queue is not told about
    // it.
    StepFrame();
    ASSERT_FALSE(stale);
    Coin* b = pool().Spawn<Coin>(coin);
    ASSERT_NE(b, nullptr);
    // A count of 1 shows a newly made copy, so the dead queue entry was passed over rather than
    // returned.
    EXPECT_EQ(b->spawns, 1);
}

TEST_F(Pool, IdleObjectsSurviveASceneLoadActiveOnesDoNot) {
    RegisterScene("PoolEmptyScene", [] {});
    Coin* idle = pool().Spawn<Coin>(coin);
    engine::Ref<Coin> active(pool().Spawn<Coin>(coin));
    // Only this copy is recycled before the load. Being under the pool keeps it alive, while the
    // one still in use goes with its scene.
    idle->Recycle();
    engine::Ref<Coin> idleRef(idle);
    engine::SceneManager::LoadScene("PoolEmptyScene");
    StepFrame();
    EXPECT_TRUE(idleRef);
    EXPECT_FALSE(active);
    EXPECT_EQ(pool().Spawn<Coin>(coin), idleRef.get());
}

TEST_F(Pool, TemplateWithoutRecyclableObjectIsRefused) {
    engine::Prefab::Register("Tests/Pool/Plain", [](engine::GameObject&) {});
    testsupport::LogCapture log;
    // The refusal gives the caller null and a log line instead of an object that could never be
    // returned to a queue.
    EXPECT_EQ(pool().Spawn<Coin>(engine::Prefab::Find("Tests/Pool/Plain")), nullptr);
    EXPECT_TRUE(log.Contains("has no RecyclableObject"));
}

struct AutoCase {
    const char* name;
    bool unscaled;
    bool pauseHalfway;
    // Counted on the unscaled clock in each case, so time spent paused is included in the expected
    // value.
    double secondsToRecycle;  // unscaled seconds from spawn
};

class AutoRecycle : public Pool, public testing::WithParamInterface<AutoCase> {};

TEST_P(AutoRecycle, ReturnsAfterItsWait) {
    engine::Prefab::Register("Tests/Pool/Auto", [unscaled = GetParam().unscaled](engine::GameObject& root) {
        auto& c = root.AddComponent<Coin>();
        c.isAutoRecycle = true;
        c.timeAutoRecycle = 2.f;
        c.unscaledTime = unscaled;
    });
    // The pointer stays usable after the return, because recycling deactivates the object and does
    // not destroy it.
    Coin* c = pool().Spawn<Coin>(engine::Prefab::Find("Tests/Pool/Auto"));
    // Unscaled seconds; when asked, the game is paused from 1 s to 4 s.
    double elapsed = 0.0, recycledAt = -1.0;
    bool paused = false;
    // Stops at the first return or after 8 s. If the object never comes back, recycledAt stays at
    // -1 and the comparison below fails.
    while (elapsed < 8.0 && recycledAt < 0.0) {
        // The flag makes Pause run once on entering the window and UnPause once on leaving it, not
        // on each frame.
        if (GetParam().pauseHalfway && !paused && elapsed >= 1.0 && elapsed < 4.0) {
            foundation::HjEManager::Ins().Pause();
            paused = true;
        } else if (paused && elapsed >= 4.0) {
            foundation::HjEManager::Ins().UnPause();
            paused = false;
        }
        StepFrame(0.05f);
        elapsed += 0.05;
        if (c->IsInPool()) recycledAt = elapsed;
    }
    // The tolerance covers about two frames of 0.05 s, since a return is only noticed after a
    // whole frame.
    EXPECT_NEAR(recycledAt, GetParam().secondsToRecycle, 0.11);
    EXPECT_EQ(c->recycles, 1);
}

// Paused in game time, the 2 s wait uses 1 s before the pause and 1 s after it ends at 4 s, giving
// 5. In real time the pause makes no difference and the wait ends at 2.
INSTANTIATE_TEST_SUITE_P(Waits, AutoRecycle,
                         testing::Values(AutoCase{"GameTime", false, false, 2.0},
                                         AutoCase{"GameTimeStopsWhilePaused", false, true, 5.0},
                                         AutoCase{"RealTimeRunsThroughPauses", true, true, 2.0}),
                         [](const testing::TestParamInfo<AutoCase>& p) { return std::string(p.param.name); });

TEST_F(Pool, EarlyRecycleCancelsTheAutoWaitAndRespawnStartsAFreshOne) {
    engine::Prefab::Register("Tests/Pool/Auto2", [](engine::GameObject& root) {
        auto& c = root.AddComponent<Coin>();
        c.isAutoRecycle = true;
        c.timeAutoRecycle = 2.f;
    });
    const auto templ = engine::Prefab::Find("Tests/Pool/Auto2");
    Coin* c = pool().Spawn<Coin>(templ);
    StepSeconds(1.5, 0.05f);
    // Returned with 0.5 s of its first wait left. If that wait survived, it would pull the
    // respawned object back half a second into its second use.
    c->Recycle();
    EXPECT_EQ(pool().Spawn<Coin>(templ), c);
    StepSeconds(1.0, 0.05f);  // the first wait would have ended here
    EXPECT_FALSE(c->IsInPool());
    // Now 1.0 + 1.2 = 2.2 s into the second use, just past its own 2 s wait. The two recycles are
    // the manual one and this one.
    StepSeconds(1.2, 0.05f);
    EXPECT_TRUE(c->IsInPool());
    EXPECT_EQ(c->recycles, 2);
}

TEST_F(Pool, RecyleEmptiesTheListAfterRecyclingEachItem) {
    std::vector<engine::Ref<Coin>> items{pool().Spawn<Coin>(coin), pool().Spawn<Coin>(coin)};
    // The call empties the list, so plain pointers are kept aside to look at the items afterwards.
    std::vector<Coin*> raw{items[0].get(), items[1].get()};
    foundation::PoolExtension::Recyle(items);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(raw[0]->IsInPool());
    EXPECT_TRUE(raw[1]->IsInPool());
}

}  // namespace
