/*
 * Runs a house's lock timer and the pad beside it through engine time, checking the sign's text,
 * both ways a lock ends and the limits of a random lock. Locking a house that is already locked
 * adds to the time left. The timer then runs down by itself until IsLocked drops, while a paid
 * unlock clears it at once and notes the time.
 */
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/LockerGroup_Qv.h"

namespace {

using variant::HouseLocker_Qv;
using variant::LockerGroup_Qv;

class HouseLocker_QvTest : public testsupport::EngineTest {
protected:
    HouseLocker_QvTest() {
        engine::GameObject& go = engine::GameObject::Create("House");
        locker = &go.AddComponent<HouseLocker_Qv>();
        locker->baseLockTime = 60.f;
        pad = &go.AddComponent<LockerGroup_Qv>();
        pad->locker = locker;
        pad->timeText = engine::GameObject::Create("Sign").AddComponent<engine::TextMesh>();
        // One frame lets the locker and the pad start before a test locks the house.
        StepFrame();
    }
    HouseLocker_Qv* locker = nullptr;
    LockerGroup_Qv* pad = nullptr;
};

TEST_F(HouseLocker_QvTest,
       AMinuteWithSevenMinutesAddedAfterTenSecondsReadsSevenFiftyAndEndsAtFourHundredEighty) {
    const float began = engine::Time::time();
    locker->Lock(60.f);
    StepSeconds(10.0);
    // Of the first 60 s, 50 are left, so adding 420 gives 470. The whole lock therefore lasts 60 +
    // 420 = 480 s from its beginning. The next frame takes the time just under 470, which is cut
    // to 469 whole seconds, or 07:49.
    locker->Lock(7.f * 60.f);
    StepFrame();
    EXPECT_EQ(pad->timeText->text, "Locked: 07:49") << "just under 470 s left, truncated";
    EXPECT_EQ(LockerGroup_Qv::LockText(470.f), "Locked: 07:50");
    ASSERT_TRUE(StepUntil([this] { return !locker->IsLocked; }, 600.0));
    EXPECT_NEAR(engine::Time::time() - began, 480.f, 0.1f);
    EXPECT_FLOAT_EQ(locker->lastUnlockTime, 0.f) << "only a paid unlock sets it";
}

TEST_F(HouseLocker_QvTest, APaidUnlockEndsTheLockAtOnceAndStepsOnALockedPadChangeNothing) {
    locker->Lock();
    StepSeconds(5.0);
    // No frame passes between this reading and the comparison, so the running timer cannot blur a
    // change made by the pad.
    const float left = locker->timeLock;
    pad->OnPlayerEnter(engine::GameObject::Create("Player").AddComponent<variant::Player_Qv>());
    EXPECT_FLOAT_EQ(locker->timeLock, left) << "a locked house's pad neither extends nor restarts";
    locker->ClickUnlock();
    EXPECT_FALSE(locker->IsLocked);
    EXPECT_FLOAT_EQ(locker->timeLock, 0.f);
    EXPECT_GT(locker->lastUnlockTime, 0.f);
    StepSeconds(1.0);
    EXPECT_FALSE(locker->IsLocked);
}

struct RangeCase {
    float baseLockTime;
    float low;
    float high;
};
class HouseLockerRange : public HouseLocker_QvTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(HouseLockerRange, ARandomLockLiesBetweenFifteenSecondsAndTheBaseTimeWhicheverIsLower) {
    locker->baseLockTime = GetParam().baseLockTime;
    // The length is random, so a single draw proves little; a hundred make a broken limit likely
    // to show.
    for (int draw = 0; draw < 100; ++draw) {
        const float t = locker->RandomLockTime();
        ASSERT_GE(t, GetParam().low);
        ASSERT_LE(t, GetParam().high);
    }
}
// A base of 60 gives 15 to 60 s. A base of 10 lies under the 15 s limit, so the two trade places
// and the draw lies in 10 to 15.
INSTANTIATE_TEST_SUITE_P(Cases, HouseLockerRange,
                         testing::Values(RangeCase{60.f, 15.f, 60.f}, RangeCase{10.f, 10.f, 15.f}));

}  // namespace
