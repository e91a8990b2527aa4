/*
 * Follows a HUD clock as the day manager changes phase: its time text, its pair of marks, and a
 * skip button that plays a rewarded video. A watched video ends the running phase, and an
 * unfinished one leaves phase, day count and board as they were. The notice board is not wired to
 * the clock; its text follows the manager's events, which shows that a skip reaches past the HUD.
 */
#include "game/GUI/TimeCycleUIK37_Qv.h"

#include <gtest/gtest.h>

#include "engine/services/AdMediation.h"
#include "game/Gameplay/Event/NoticeBoard_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"
#include "support/DayNightTest.h"

namespace {

// The HUD clock with a day mark and a night mark, a skip button and a notice board, over a day of
// 60 s and a night of 30 s; a rewarded video is loaded before each test.
class TimeCycleUI : public testsupport::DayNightTest {
protected:
    TimeCycleUI() {
        AddAppManager();
        ads = &AddAdManager();
        StepUntil(
            [&] { return ads->firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0);
        StepUntil([&] { return ads->IsRewardedReady(); });
        // Added after the ad waits, so the ads' start-up takes nothing off the 60 s of the first
        // day.
        manager = &AddDayTime(MakeEvents(2));

        engine::GameObject& hud = engine::GameObject::Create("Clock");
        dayMark = &engine::GameObject::Create("DayMark");
        nightMark = &engine::GameObject::Create("NightMark");
        auto& toggler = hud.AddComponent<game::TogglerGroup_Qv>();
        dayMark->AddComponent<game::ActiveToggler_Qv>();
        // The inverse of the day mark: one state of the group turns the day mark on and this one
        // off, and the other state swaps them.
        nightMark->AddComponent<game::ActiveToggler_Qv>().activeOnOpen = false;
        toggler.toggles = {
            engine::Ref<game::BaseToggler_Qv>(dayMark->GetComponent<game::ActiveToggler_Qv>()),
            engine::Ref<game::BaseToggler_Qv>(nightMark->GetComponent<game::ActiveToggler_Qv>())};
        text = &engine::GameObject::Create("Time").AddComponent<engine::Text>();
        button = &engine::GameObject::Create("Skip").AddComponent<engine::Button>();
        auto& clock = hud.AddComponent<game::TimeCycleUIK37_Qv>();
        clock.timeText = engine::Ref<engine::Text>(text);
        clock.toggler = engine::Ref<game::TogglerGroup_Qv>(&toggler);
        clock.skipButton = engine::Ref<engine::Button>(button);
        board = &engine::GameObject::Create("Board").AddComponent<game::NoticeBoard_Qv>();
        board->nameText =
            engine::Ref<engine::TextMesh>(&board->gameObject().AddComponent<engine::TextMesh>());
        StepFrame();
    }
    // Taps skip and waits for the video to end.
    void SkipByVideo() {
        // Five frames after the video give its answer time to reach the manager, the marks and the
        // board.
        button->onClick.Invoke();
        StepUntil([] { return !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 60.0);
        StepFrames(5);
    }

    publisher::AdManager* ads = nullptr;
    game::DayTimeManager_Qv* manager = nullptr;
    engine::GameObject* dayMark = nullptr;
    engine::GameObject* nightMark = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
    game::NoticeBoard_Qv* board = nullptr;
};

TEST_F(TimeCycleUI, ShowsTheTimeLeftAndWhetherItIsDayOrNight) {
    EXPECT_TRUE(dayMark->activeSelf());
    EXPECT_FALSE(nightMark->activeSelf());
    // That is 1 minute and 5.5 seconds, and the text drops the fraction. The half second also
    // keeps the frame stepped next from taking the display down to 01:04.
    manager->CycleTime = 65.5f;
    StepFrame();
    EXPECT_EQ(text->text, "01:05");
    EndPhase(*manager);
    EXPECT_FALSE(dayMark->activeSelf());
    EXPECT_TRUE(nightMark->activeSelf());
}

TEST_F(TimeCycleUI, AWatchedVideoSkipsTheNightCountsTheDayAndTheBoardShowsTheNextEvent) {
    // The skip starts from night because it is the end of a night that adds to the day count and
    // moves on to the next event.
    EndPhase(*manager);
    ASSERT_FALSE(manager->IsDay());
    ASSERT_EQ(board->nameText->text, "Event 0");
    SkipByVideo();
    EXPECT_TRUE(manager->IsDay());
    EXPECT_EQ(manager->DayCount(), 1);
    EXPECT_EQ(board->nameText->text, "Event 1");
    EXPECT_TRUE(dayMark->activeSelf());
}

TEST_F(TimeCycleUI, AnUnfinishedVideoChangesNothing) {
    EndPhase(*manager);
    // The video was loaded back in the constructor, yet the flag set here still decides how it
    // ends.
    services().ads.rewardedWatchedToEnd = false;
    SkipByVideo();
    EXPECT_FALSE(manager->IsDay());
    EXPECT_EQ(manager->DayCount(), 0);
    EXPECT_EQ(board->nameText->text, "Event 0");
}

}  // namespace
