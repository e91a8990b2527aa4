/*
 * Exercises a timed house lock and the things around it: the barrier, the pad that starts a lock,
 * the board that shows the time left, the paid unlock button and the offer that adds time. Lock
 * starts a countdown or lengthens one that runs, and its end or an unlock raises the same state
 * event with false. The fixture wires the parts together and then steps one frame, so that they
 * have started before a test acts. Tests move simulated time forward and compare the time left
 * with small tolerances, since it falls in frame steps.
 */
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/services/AdMediation.h"
#include "game/Gameplay/Worker/House/AddBarrierTimeBrk_Qv.h"
#include "game/Gameplay/Worker/House/LockerGroupBrk_Qv.h"
#include "game/Gameplay/World Button/AddBarrierTimeButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "tests/game/Gameplay/World Button/WorldButtonTestSupport.h"
#include "tests/game/Scripts/InGame/Characters/Toggler/TogglerTestSupport.h"

using namespace game;

namespace {

// A house's locker with its barrier toggler, its unlock button, the lock pad with its board and the
// remote settings at their defaults.
class HouseLock : public worldbuttontest::WorldButtonTest {
protected:
    AppRemoteDatasBrk_Qv& remote = Add<AppRemoteDatasBrk_Qv>("RemoteDatas");
    HouseLockerBrk_Qv& locker = Add<HouseLockerBrk_Qv>("Locker");
    togglertest::ManualToggler& barrier = Add<togglertest::ManualToggler>("Barrier");
    WatchAdsButtonBrk_Qv& unlock = MakePoint<WatchAdsButtonBrk_Qv>(content::kTextButtonPrefab, "Unlock");
    // Must be declared before pad and board, whose initialisers add components to it; members are
    // initialised in declaration order.
    engine::GameObject& padObject = engine::GameObject::Create("LockPad");
    LockerGroupBrk_Qv& pad = padObject.AddComponent<LockerGroupBrk_Qv>();
    engine::TextMesh& board = padObject.AddComponent<engine::TextMesh>();
    // The counters stand before the subscription so that they are already initialised when its
    // handler can first run.
    int locks = 0;
    int unlocks = 0;
    engine::Subscription onState =
        locker.OnUpdateState.Subscribe([this](bool locked) { ++(locked ? locks : unlocks); });

    HouseLock() {
        auto& group = Add<TogglerGroup_Qv>("BarrierGroup");
        group.toggles.emplace_back(&barrier);
        locker.toggler = group;
        locker.unlockButton = unlock;
        pad.locker = locker;
        pad.timeText = board;
        StepFrame();  // Starts: unlocked, the pad listening
        // Drops whatever the first frame raised, so a test counts its own state changes alone.
        locks = unlocks = 0;
    }
};

TEST_F(HouseLock, StartsUnlockedWithTheUnlockButtonPricedInThreeAdViews) {
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(barrier.state, 0);
    EXPECT_EQ(unlock.location, "unlock_house");
    EXPECT_EQ(unlock.total, 3);
    // There is nothing to unlock yet; the button becomes usable while a lock runs.
    EXPECT_FALSE(unlock.Interactable());
}

TEST_F(HouseLock, ALockThatRunsIsExtendedNotRestarted) {
    locker.Lock(60.f);
    EXPECT_TRUE(locker.IsLocked());
    EXPECT_EQ(barrier.state, 1);
    EXPECT_TRUE(unlock.Interactable());
    StepSeconds(10.0);
    locker.Lock(30.f);
    // 60 - 10 + 30 = 80 seconds. The two waits below, 79.5 and then 1 second, fall on either side
    // of that end.
    EXPECT_NEAR(locker.timeLock(), 80.f, 0.1f);
    StepSeconds(79.5);
    EXPECT_TRUE(locker.IsLocked());
    StepSeconds(1.0);
    EXPECT_FALSE(locker.IsLocked());
    // The last frame can carry the countdown a little past zero, so the check is not for exactly
    // 0.
    EXPECT_LE(locker.timeLock(), 0.f);
    EXPECT_EQ(locks, 1);  // one countdown
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(barrier.state, 0);
}

TEST_F(HouseLock, ThePadLocksForTheBaseTimeOnlyWhenUnlocked) {
    auto& lit = Add<togglertest::ManualToggler>("Lit");
    auto& padGroup = Add<TogglerGroup_Qv>("PadGroup");
    padGroup.toggles.emplace_back(&lit);
    // Assigned after the pad has started, which works because the pad uses its toggler when the
    // lock state changes.
    pad.toggler = padGroup;
    pad.OnCharacterEnter(character);
    EXPECT_EQ(lit.state, 1);
    EXPECT_TRUE(locker.IsLocked());
    EXPECT_NEAR(locker.timeLock(), 60.f, 0.1f);
    StepSeconds(5.0);
    pad.OnCharacterEnter(character);  // locked: nothing
    // 60 - 5 = 55: entering again neither adds another 60 seconds nor restarts the countdown.
    EXPECT_NEAR(locker.timeLock(), 55.f, 0.1f);
    StepSeconds(56.0);
    EXPECT_EQ(lit.state, 0);
}

TEST_F(HouseLock, TheBoardReadsTheTimeLeftInWholeSeconds) {
    locker.Lock(70.f);
    StepSeconds(4.1);  // 65.9 s left
    EXPECT_EQ(board.text, "Locked: 01:05");
    // Part seconds are cut off, not rounded: 65.9 reads as 65, so 01:05, and 9.99 reads as 9. Both
    // fields are padded to two digits.
    EXPECT_EQ(LockerGroupBrk_Qv::LockedText(65.9f), "Locked: 01:05");
    EXPECT_EQ(LockerGroupBrk_Qv::LockedText(9.99f), "Locked: 00:09");
}

TEST_F(HouseLock, APaidUnlockEndsTheLockAndALaterLockStartsAfresh) {
    locker.Lock(60.f);
    StepSeconds(2.0);
    // Three views are the full price, so the click ends the lock at once, with no frame stepped
    // before the checks.
    data->SetWatchCount(3);
    unlock.OnClickUIButton();
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_FLOAT_EQ(locker.timeLock(), 0.f);
    EXPECT_NEAR(locker.lastUnlockTime(), engine::Time::time(), 1e-4f);
    // Rules out a time that was never set, which the comparison with the clock could miss near
    // time zero.
    EXPECT_GT(locker.lastUnlockTime(), 0.f);
    locker.Lock(10.f);
    // The first lock had ended, so this one raises a second locked event instead of extending.
    EXPECT_EQ(locks, 2);
    StepSeconds(10.5);
    EXPECT_FALSE(locker.IsLocked());
}

TEST_F(HouseLock, ANegativeOrEmptyLockNeverShortensOne) {
    locker.Lock(60.f);
    locker.Lock(-30.f);
    // A NaN added to the time left would make it NaN for good, and every ordered comparison with
    // it would then be false.
    locker.Lock(std::nanf(""));
    EXPECT_NEAR(locker.timeLock(), 60.f, 0.1f);
    locker.Unlock();
    // With no lock running, a negative time must not start one either.
    locker.Lock(-5.f);
    EXPECT_FALSE(locker.IsLocked());
}

// The remote setting, the base time the locker should read from it, and the bounds a random lock
// must keep to.
struct BaseTimeCase {
    float remote;
    float base;
    float low;
    float high;
};
class HouseLockBaseTime : public HouseLock, public testing::WithParamInterface<BaseTimeCase> {};

// A random lock lies between 15 s and the base time whichever is larger; an unusable base time reads
// as its default.
TEST_P(HouseLockBaseTime, RandomLocksStayInTheOrderedRange) {
    const BaseTimeCase& c = GetParam();
    // Changed after the locker has started, so the base time has to be read from the settings on
    // demand.
    remote.LockBaseTime = c.remote;
    EXPECT_FLOAT_EQ(locker.baseLockTime(), c.base);
    for (int i = 0; i < 50; ++i) {
        // Clears the previous lock first; a running lock is extended, and the times would add up
        // past the upper bound.
        locker.Unlock();
        locker.RandLock();
        EXPECT_GE(locker.timeLock(), c.low);
        EXPECT_LE(locker.timeLock(), c.high);
    }
}
// A base of 10 lies below 15, so the range turns round to 10 to 15. Negative, zero and infinite
// settings fall back to 60.
INSTANTIATE_TEST_SUITE_P(Cases, HouseLockBaseTime,
                         testing::Values(BaseTimeCase{60.f, 60.f, 15.f, 60.f},
                                         BaseTimeCase{10.f, 10.f, 10.f, 15.f},
                                         BaseTimeCase{-20.f, 60.f, 15.f, 60.f},
                                         BaseTimeCase{0.f, 60.f, 15.f, 60.f},
                                         BaseTimeCase{INFINITY, 60.f, 15.f, 60.f}));

// The "+N minutes" offer: its board waits for the app to be ready, and a watched video adds its minutes
// (the remote default, 7) to the barrier.
TEST_F(HouseLock, TheOfferAddsItsMinutesAfterAVideo) {
    auto& offerObject = engine::GameObject::Create("Offer");
    auto& button = offerObject.AddComponent<AddBarrierTimeButtonBrk_Qv>();
    button.followerTemplate = engine::Prefab::Find(content::kTextButtonPrefab);
    auto& offer = offerObject.AddComponent<AddBarrierTimeBrk_Qv>();
    auto& offerBoard = offerObject.AddComponent<engine::TextMesh>();
    // All references are set before the next frame is stepped, so the offer and its button start
    // fully wired.
    offer.locker = locker;
    offer.addTimeButton = button;
    offer.timeText = offerBoard;
    auto& ads = AddAdManager();
    // The click has to wait until the opening ad has been called for and no fullscreen ad is
    // showing, and then until a rewarded video is ready.
    ASSERT_TRUE(StepUntil(
        [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 20.0));
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    EXPECT_EQ(offerBoard.text, "");  // the app is not initialised in this fixture

    button.OnClickUIButton();
    // The minutes arrive after the video and not with the click, so frames are stepped until the
    // lock begins. Checked right then, 7 * 60 = 420 seconds are still left.
    ASSERT_TRUE(StepUntil([&] { return locker.IsLocked(); }));
    EXPECT_NEAR(locker.timeLock(), 420.f, 0.1f);
}

}  // namespace
