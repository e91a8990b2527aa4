/*
 * Plays the collect guide on a full house by setting the money piles directly and stepping frames.
 * The guide picks a pile that holds at least tutorialMoney, points its line there, and completes
 * when that same pile is collected. Completion is announced, saved in PlayerPrefs and checked
 * again after a second launch. A house without an owner keeps the guide inactive however rich its
 * piles are.
 */
#include "variant/Scripts/InGame/Map/CollectMoneyTutorial_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/variant/HouseSupport.h"

namespace {

using foundation::BigNumber;
using variant::CollectMoneyTutorial_Qv;

// The collect guide as the shipped house carries it, on the player's house.
class CollectMoneyTutorial_QvTest : public varianttest::HouseTest {
protected:
    // Searches by path under the house, which also reaches inactive objects; both tests need that,
    // as they read the guide while it is hidden. Returns null if the path is not there.
    CollectMoneyTutorial_Qv* Guide() const {
        engine::Transform* found =
            house->transform().Find("Toggler/PlayerMarks/Tutorials/CollectMoneyTutorial");
        return found ? found->gameObject().GetComponent<CollectMoneyTutorial_Qv>() : nullptr;
    }
    void SetPile(int slot, const BigNumber& value) { Slot(slot).moneyProducer->SetCurrentValue(value); }
    int completions = 0;
    engine::Subscription completed =
        CollectMoneyTutorial_Qv::OnCompleted.Subscribe([this] { ++completions; });
};

TEST_F(CollectMoneyTutorial_QvTest, LeadsToTheFirstRichPileInListOrderAndOnlyCollectingThatOneEndsIt) {
    InitPlayer();
    CollectMoneyTutorial_Qv* guide = Guide();
    ASSERT_NE(guide, nullptr);
    const BigNumber enough = guide->tutorialMoney;
    SetPile(0, enough * 0.5);
    StepFrames(2);
    EXPECT_FALSE(guide->isShowing) << "no pile is worth it yet";

    // Slot 0 holds half the needed sum, slot 1 exactly the sum and slot 3 four times it. Slot 1 is
    // therefore the first that qualifies, which also shows that an exact match is enough, and slot
    // 3 is set first so that the order of filling cannot explain the choice.
    SetPile(3, enough * 4.0);
    SetPile(1, enough);
    StepFrame();
    ASSERT_TRUE(guide->isShowing);
    EXPECT_EQ(guide->currentProducer.get(), Slot(1).moneyProducer.get())
        << "first in list order, not richest";
    ASSERT_TRUE(guide->currentLine);
    EXPECT_EQ(guide->currentLine->end.get(), &Slot(1).moneyProducer->transform());

    Slot(3).moneyProducer->Collect();
    EXPECT_FALSE(guide->isCompleted) << "another pile collected";
    // Taken before the collection, because the line is then handed back to its pool and is checked
    // there afterwards.
    engine::Ref<game::TutorialLine_Qv> line = guide->currentLine;
    Slot(1).moneyProducer->Collect();
    EXPECT_TRUE(guide->isCompleted);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CollectMoneyTutorial_Qv::kCompletedKey, 0), 1);
    EXPECT_FALSE(guide->gameObject().activeSelf());
    EXPECT_TRUE(line->IsInPool());

    // From here the guide is looked up anew with Guide() instead of through the pointer from
    // before the launch.
    Launch();
    // Twice the needed sum would make a fresh guide show, so only the saved completion can keep it
    // hidden.
    SetPile(0, enough * 2.0);
    StepFrames(2);
    EXPECT_FALSE(Guide()->gameObject().activeSelf()) << "hidden at every later start";
    Slot(0).moneyProducer->Collect();
    EXPECT_EQ(completions, 1);
}

TEST_F(CollectMoneyTutorial_QvTest, ABotHouseNeverShowsIt) {
    house->Empty();  // nobody's: the player's marks stay off
    SetPile(0, BigNumber(1000.0));
    StepFrames(2);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_FALSE(Guide()->gameObject().activeInHierarchy());
    EXPECT_FALSE(Guide()->isShowing);
}

}  // namespace
