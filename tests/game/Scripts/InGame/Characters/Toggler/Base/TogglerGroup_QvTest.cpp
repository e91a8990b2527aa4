/*
 * Checks how a toggler group switches its members, plays its sound and decides when a call is
 * finished. Most members here are ManualTogglers, which store the finish callback they are given
 * and run it when the test calls Report, so a test picks the order in which members complete. The
 * fixture counts finished calls in one counter and asks the audio manager which clips are playing.
 * A member has to be in the group's list before a call to take part in it.
 */
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

#include <gtest/gtest.h>

#include "../TogglerTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/OnOffGroupToggler.h"

using namespace game;
using togglertest::ManualToggler;

namespace {

class TogglerGroup : public togglertest::TogglerTest {
protected:
    TogglerGroup_Qv& group = Make<TogglerGroup_Qv>("Group");
    engine::AudioClipPtr openSound = engine::AudioClip::Create("open", 1.f);
    engine::AudioClipPtr closeSound = engine::AudioClip::Create("close", 1.f);
    int finished = 0;

    TogglerGroup() {
        group.openSound = openSound;
        group.closeSound = closeSound;
    }
    ManualToggler& Member(const char* name) {
        auto& m = Make<ManualToggler>(name);
        group.toggles.emplace_back(&m);
        return m;
    }
    BaseToggler_Qv::Finish Count() {
        return [this] { ++finished; };
    }
};

struct DirectionCase {
    const char* label;
    bool open;
};
class TogglerGroupDirection : public TogglerGroup, public testing::WithParamInterface<DirectionCase> {};
TEST_P(TogglerGroupDirection, SwitchesEveryMemberPlaysItsSoundAndFinishesOnce) {
    const bool open = GetParam().open;
    ManualToggler& a = Member("A");
    ManualToggler& b = Member("B");
    open ? group.Open(Count()) : group.Close(Count());
    EXPECT_EQ(a.state, open ? 1 : 0);
    EXPECT_EQ(b.state, open ? 1 : 0);
    EXPECT_EQ(Playing(open ? openSound : closeSound), 1);
    EXPECT_EQ(Playing(open ? closeSound : openSound), 0);
    b.Report();
    EXPECT_EQ(finished, 0) << "A has not reported";
    a.Report();
    EXPECT_EQ(finished, 1);
    // Report leaves the callback in pending, so this runs A's first callback a second time.
    a.Report();
    EXPECT_EQ(finished, 1) << "a second report does not finish the call again";
}
INSTANTIATE_TEST_SUITE_P(Cases, TogglerGroupDirection,
                         testing::Values(DirectionCase{"Open", true}, DirectionCase{"Close", false}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(TogglerGroup, EachCallCountsItsOwnReports) {
    ManualToggler& a = Member("A");
    ManualToggler& b = Member("B");
    int closed = 0;
    group.Open(Count());
    group.Close([&closed] { ++closed; });
    // Index 0 is the callback from Open, index 1 the one from Close. After three reports Close has
    // both of its two but Open only A's, so the later call finishes first; one count shared by
    // both calls would mix them up.
    a.Report(0);
    a.Report(1);
    b.Report(1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(closed, 1);
    b.Report(0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TogglerGroup, AGroupWithoutLiveMembersPlaysItsSoundAndFinishesAtOnce) {
    group.Open(Count());
    EXPECT_EQ(Playing(openSound), 1);
    EXPECT_EQ(finished, 1);
    // A missing member is not waited for either.
    group.toggles.emplace_back(nullptr);
    // The list now holds a null entry and one live member, so a single report is awaited.
    ManualToggler& live = Member("Live");
    group.Close(Count());
    EXPECT_EQ(finished, 1);
    live.Report();
    EXPECT_EQ(finished, 2);
}

TEST_F(TogglerGroup, WithoutSoundsOrCallbackItStillSwitches) {
    group.openSound = nullptr;
    ManualToggler& a = Member("A");
    group.Open();
    a.Report();
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(Playing(openSound), 0);
}

TEST_F(TogglerGroup, SetStateSwitchesEveryMemberSilently) {
    ManualToggler& a = Member("A");
    ManualToggler& b = Member("B");
    group.SetState(true);
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(b.state, 1);
    // Open would have stored a callback here, so an empty list shows that the group used the
    // members' SetState.
    EXPECT_TRUE(a.pending.empty());
    EXPECT_EQ(Playing(openSound), 0);
}

TEST_F(TogglerGroup, FinishesWhenTheDelayedMemberReports) {
    auto& shown = Make<ActiveToggler_Qv>("Shown");
    shown.gameObject().SetActive(false);
    auto& swap = Make<OnOffGroupToggler>("Swap");
    swap.timeDelay = 0.5f;
    swap.onGroup = &engine::GameObject::Create("On");
    group.toggles = {&shown, &swap};
    group.Open(Count());
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and passes it.
    StepSeconds(0.45);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(shown.gameObject().activeSelf()) << "the instant member is done already";
    StepSeconds(0.1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
