/*
 * Follows a wake ring from the pool through its swelling and shrinking and back to the pool.
 * DoWake starts the animation on a spawned ring, and its end recycles the ring, unless the ring
 * was recycled by hand before that.
 */
#include "game/Gameplay/Worker/Keeper/WakeZoneBrk_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "support/EngineTest.h"

using namespace engine;
using game::WakeZoneBrk_Qv;

namespace {

class WakeZoneTest : public testsupport::EngineTest {
protected:
    WakeZoneTest() { content::RegisterAll(); }
    WakeZoneBrk_Qv* Spawn() {
        return foundation::PoolObjects::Ins().Spawn<WakeZoneBrk_Qv>(Prefab::Find(content::kWakeZonePrefab));
    }
};

TEST_F(WakeZoneTest, SwellsToItsSizeShrinksToNothingAndGoesBackToThePool) {
    WakeZoneBrk_Qv* zone = Spawn();
    ASSERT_NE(zone, nullptr);
    // The waits below are built on this 0.5 s, so another value in the prefab stops the test here.
    ASSERT_FLOAT_EQ(zone->doTime, 0.5f);
    Transform& ring = *zone->graphic;
    ring.SetLocalScale({3.f, 3.f, 3.f});
    zone->DoWake(4.f);
    EXPECT_EQ(ring.localScale(), Vector3::one);  // it starts from 1, whatever it was

    StepSeconds(0.5 + 0.05);
    EXPECT_NEAR(ring.localScale().x, 4.f, 0.1f);
    EXPECT_FLOAT_EQ(ring.localScale().x, ring.localScale().z);
    EXPECT_FALSE(zone->IsInPool());

    // At about 1.05 s the ring is on its way down, so its scale must lie between the two ends.
    StepSeconds(0.5);
    EXPECT_GT(ring.localScale().x, 0.5f);
    EXPECT_LT(ring.localScale().x, 4.f);

    StepSeconds(0.6);
    EXPECT_TRUE(zone->IsInPool());
    EXPECT_NEAR(ring.localScale().x, 0.f, 1e-4f);
    EXPECT_EQ(Spawn(), zone);  // reused, not a new ring
}

TEST_F(WakeZoneTest, ARingRecycledEarlyStopsItsWakeAndIsNotRecycledAgain) {
    WakeZoneBrk_Qv* zone = Spawn();
    ASSERT_NE(zone, nullptr);
    zone->DoWake(4.f);
    StepSeconds(0.2);
    // Recycled in mid-swell and spawned again at once, the same object has a new user while the
    // old wake could still be pending.
    zone->Recycle();
    WakeZoneBrk_Qv* again = Spawn();
    ASSERT_EQ(again, zone);
    StepSeconds(2.0);  // the first wake's end would have recycled it
    EXPECT_FALSE(again->IsInPool());
}

}  // namespace
