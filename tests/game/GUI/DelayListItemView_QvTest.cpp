/*
 * Drives a list that reveals its items one at a time and checks the timing, the order of its hooks
 * and the items left standing. A test calls Display on the fixture, which clears the log and notes
 * the start time, then steps frames so that the list can run. The recording subclass appends each
 * hook to calls and stores the offsets, while Shown reads back the live items. Offsets come from
 * the unscaled clock, so they keep counting at a time scale of zero.
 */
#include "game/GUI/DelayListItemView_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "support/EngineTest.h"

namespace {

class NumberItem : public HjExtension::GUI::ItemView<int> {};

// Records each hook with the real time since the display began.
class NumberList : public game::DelayListItemView_Qv<NumberItem, int> {
public:
    std::vector<std::string> calls;
    double startedAt = 0.0;
    std::vector<double> shownAt;
    double displayedAt = -1.0;

protected:
    void OnItemSpawned(NumberItem&) override { calls.push_back("spawn"); }
    void OnItemDisplayed(NumberItem& item, int index) override {
        calls.push_back("show " + std::to_string(item.HoldingData()) + "@" + std::to_string(index));
        shownAt.push_back(engine::Time::unscaledTimeAsDouble() - startedAt);
    }
    void OnDisplayed() override {
        calls.push_back("done");
        displayedAt = engine::Time::unscaledTimeAsDouble() - startedAt;
    }
};

class DelayList : public testsupport::EngineTest {
protected:
    // A tenth of the 0.05 s delay, so a reveal that waits for the next frame still falls inside
    // the tolerance of 1.5 frames, 7.5 ms.
    static constexpr float kStep = 0.005f;
    DelayList() {
        engine::Prefab::Register("Tests/NumberItem",
                                 [](engine::GameObject& root) { root.AddComponent<NumberItem>(); });
        list.itemTemplate = engine::Prefab::Find("Tests/NumberItem");
        list.itemParent = &list.transform();
        list.timeDelay = 0.05f;
    }
    void Display(std::vector<int> data) {
        list.calls.clear();
        list.startedAt = engine::Time::unscaledTimeAsDouble();
        list.Display(std::move(data));
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        // An empty reference becomes -1, a number no test displays, so a lost item fails the
        // comparison instead of being dereferenced.
        for (const auto& item : list.usingItems) out.push_back(item ? item->HoldingData() : -1);
        return out;
    }
    NumberList& list = engine::GameObject::Create("List").AddComponent<NumberList>();
};

TEST_F(DelayList, RevealsItemsAtRealTimeOffsetsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.f);
    Display({7, 8, 9});
    EXPECT_EQ(Shown(), (std::vector<int>{7})) << "the first item shows in the frame of the call";
    StepSeconds(0.3, kStep);
    ASSERT_EQ(list.shownAt.size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(list.shownAt[k], 0.05 * double(k), kStep * 1.5) << k;
    // The end comes one full delay after the last item: items at 0, 0.05 and 0.10 s, then done at
    // 0.15 s.
    EXPECT_NEAR(list.displayedAt, 0.15, kStep * 1.5);
    EXPECT_EQ(Shown(), (std::vector<int>{7, 8, 9}));
}

TEST_F(DelayList, AnEmptySequenceIsDisplayedAtOnce) {
    Display({});
    EXPECT_EQ(list.calls, (std::vector<std::string>{"done"}));
}

TEST_F(DelayList, DisplayDuringADisplayRestartsWithFreshItemsAndEndsTheFirst) {
    Display({1, 2, 3});
    // Past the second reveal at 0.05 s but before the third at 0.10 s, so the next Display cuts
    // into a running one.
    StepSeconds(0.06, kStep);
    ASSERT_EQ(Shown(), (std::vector<int>{1, 2}));
    Display({4, 5});
    EXPECT_EQ(Shown(), (std::vector<int>{4}));
    StepSeconds(0.5, kStep);
    // The log was cleared by the second Display, so a late reveal of 3 or an extra "done" from the
    // first run would show up here.
    EXPECT_EQ(list.calls, (std::vector<std::string>{"spawn", "show 4@0", "spawn", "show 5@1", "done"}));
    EXPECT_EQ(Shown(), (std::vector<int>{4, 5}));
}

TEST_F(DelayList, AddAndRemoveWorkOnTheShownItems) {
    Display({1, 2});
    StepSeconds(0.2, kStep);
    list.AddItem(3);
    ASSERT_EQ(list.usingItems.size(), 3u);
    EXPECT_EQ(list.usingItems.back()->Index(), 2);
    auto& stranger = engine::GameObject::Create("Stranger").AddComponent<NumberItem>();
    list.Remove(stranger);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    list.Remove(*list.usingItems[1]);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 3}));
    list.Clear();
    EXPECT_TRUE(list.usingItems.empty());
}

TEST_F(DelayList, DeactivatingStopsTheCascadeAndKeepsWhatIsShown) {
    Display({1, 2, 3});
    StepSeconds(0.06, kStep);
    list.gameObject().SetActive(false);
    StepSeconds(0.5, kStep);
    list.gameObject().SetActive(true);
    StepSeconds(0.5, kStep);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2}));
    // -1 is the initial value, and Display in the fixture does not reset it, so this check needs a
    // test with a single Display.
    EXPECT_EQ(list.displayedAt, -1.0);
}

}  // namespace
