/*
 * Follows the lock guide on the player's house from its first showing to its completion and into
 * the next launch. The guide appears once there is a player and the house is unlocked, and draws a
 * line that ends at the lock pad. Only the pad's own lock event completes it; that saves a flag in
 * the prefs, hides the guide and gives the line back to its pool.
 */
#include "variant/Scripts/InGame/Map/LockBaseTutorials_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "tests/variant/HouseSupport.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/LockerGroup_Qv.h"

namespace {

using variant::LockBaseTutorials_Qv;

// The lock guide as the shipped house carries it, on the player's house.
class LockBaseTutorials_QvTest : public varianttest::HouseTest {
protected:
    // Searches the current house on each call, so a test that launches again gets the new guide
    // and not a pointer from before. It gives null when the path is not there.
    LockBaseTutorials_Qv* Guide() const {
        engine::Transform* found = house->transform().Find("Toggler/PlayerMarks/Tutorials/LockBaseTutorials");
        return found ? found->gameObject().GetComponent<LockBaseTutorials_Qv>() : nullptr;
    }
    variant::LockerGroup_Qv& Pad() const {
        return *house->transform()
                    .Find("Toggler/PlayerMarks/LockPad")
                    ->gameObject()
                    .GetComponent<variant::LockerGroup_Qv>();
    }
};

TEST_F(LockBaseTutorials_QvTest, StartsOnTheFirstUnlockedFrameAndStaysUntilThePadLocks) {
    testsupport::LogCapture log;
    InitPlayer();
    StepFrame();
    LockBaseTutorials_Qv* guide = Guide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isShowing);
    EXPECT_EQ(log.Count("ShowTutorial"), 1);
    ASSERT_TRUE(guide->currentLine);
    EXPECT_EQ(guide->currentLine->end.get(), &Pad().transform());

    house->locker->Lock(30.f);  // a video's lock, not the pad's
    house->locker->Unlock();
    StepFrames(2);
    EXPECT_FALSE(guide->isCompleted);
    EXPECT_EQ(log.Count("ShowTutorial"), 1) << "still the first showing";

    // The line is kept here before the event, so its return to the pool can be checked without
    // relying on what the completed guide still refers to.
    engine::Ref<game::TutorialLine_Qv> line = guide->currentLine;
    // Raising the pad's event directly stands for a lock made at the pad, with no need to walk the
    // player there.
    Pad().lockedBase.Invoke();
    EXPECT_TRUE(guide->isCompleted);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LockBaseTutorials_Qv::kCompletedKey, 0), 1);
    EXPECT_FALSE(guide->gameObject().activeSelf());
    EXPECT_TRUE(line->IsInPool());

    Launch();
    StepFrames(2);
    EXPECT_FALSE(Guide()->gameObject().activeSelf()) << "hidden at every later start";
    EXPECT_EQ(log.Count("ShowTutorial"), 1);
}

TEST_F(LockBaseTutorials_QvTest, WaitsWhileTheHouseIsLocked) {
    StepFrame();  // the lock starts open
    // The lock comes before the player, so the guide gets no frame with both a player and an open
    // house until the 5 s are over. The 6 s stepped below go past that end.
    house->locker->Lock(5.f);
    InitPlayer();
    StepFrames(2);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_FALSE(Guide()->isShowing);
    StepSeconds(6.0);
    EXPECT_FALSE(house->locker->IsLocked);
    EXPECT_TRUE(Guide()->isShowing);
}

}  // namespace
