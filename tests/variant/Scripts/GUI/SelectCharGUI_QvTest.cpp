/*
 * Checks a testers' panel and the filter screen it opens, which limits the workers the conveyor
 * may make. Panel sets the developer switch and opens the HUD, OpenFilter goes on from there by
 * tapping the panel's button, and Tick taps one item of the list. Produced then watches the
 * conveyor to see what the filter really lets through. The filter lives in the generator and
 * outlasts the screen, whereas the tick marks start afresh at each opening.
 */
#include "variant/Scripts/GUI/SelectCharGUI_Qv.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Time.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/InputDriver.h"
#include "tests/variant/ConveyorSupport.h"
#include "variant/Scripts/GUI/CheatingGroup_Qv.h"
#include "variant/Scripts/GUI/CurrencyGUI_Qv.h"
#include "variant/Scripts/GUI/SelectCharItem_Qv.h"
#include "variant/Scripts/GUI/SelectCharList_Qv.h"

namespace {
using HjExtension::GUI::GUIController;
using testsupport::InputDriver;

// The testers' panel on the shipped money HUD and the filter screen it opens, over the conveyor world.
class SelectCharGUI_QvTest : public varianttest::ConveyorTest {
protected:
    // The HUD's panel, under the developer switch `cheating`.
    variant::CheatingGroup_Qv* Panel(bool cheating) {
        // The switch has to be set before the HUD opens, since the panel decides by it whether to
        // show.
        AddAdManager().IsCheating = cheating;
        GUIController::Ins().Open<variant::CurrencyGUI_Qv>();
        StepFrame();
        // The argument lets the search find inactive objects too; without it the hidden panel
        // could not be found and checked.
        return engine::FindObjectOfType<variant::CheatingGroup_Qv>(true);
    }
    variant::SelectCharGUI_Qv* OpenFilter() {
        auto* panel = Panel(true);
        InputDriver::Tap(panel->selectButton->gameObject());
        StepFrame();
        auto* screen = engine::FindObjectOfType<variant::SelectCharGUI_Qv>();
        EXPECT_TRUE(screen && screen->gameObject().activeSelf());
        return screen;
    }
    variant::SelectCharItem_Qv& Item(variant::SelectCharGUI_Qv& screen, int position) {
        // The position is the place in the list, which the first test of the filter matches with
        // the same index into the world's workers.
        return *screen.itemList->usingItems[static_cast<size_t>(position)];
    }
    void Tick(variant::SelectCharGUI_Qv& screen, int position) {
        InputDriver::Tap(Item(screen, position).button->gameObject());
        StepFrame();
    }
    // The IDs of the workers the conveyor makes over `seconds`.
    std::set<std::string> Produced(double seconds) {
        std::set<std::string> ids;
        const double end = engine::Time::time() + seconds;
        // Workers are sampled after each frame, and the set keeps an ID once however often it is
        // seen. Empty entries and workers without data are passed over.
        while (engine::Time::time() < end) {
            StepFrame();
            for (const auto& w : generator->workers) {
                if (w && w->Data) ids.insert(w->Data->ID);
            }
        }
        return ids;
    }
};

TEST_F(SelectCharGUI_QvTest, WithoutTheDeveloperSwitchThePanelStaysHidden) {
    auto* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(SelectCharGUI_QvTest, TheFilterMakesTheConveyorDrawOnlyTickedWorkersUntilBothAreUnticked) {
    auto* screen = OpenFilter();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->itemList->usingItems.size(), world->AllWorkers->Datas.size());
    EXPECT_EQ(Item(*screen, 2).NameText->text, Worker(2)->Name);
    Tick(*screen, 2);
    Tick(*screen, 5);
    EXPECT_TRUE(Item(*screen, 5).Tick->activeSelf());
    screen->Close();
    StepSeconds(1.0);
    StartConveyor();
    // Drops workers that were there before, so Produced sees only those made under the filter.
    generator->workers.clear();
    // Equality works both ways: no other worker may appear, and both ticked ones must turn up
    // within the thirty seconds.
    EXPECT_EQ(Produced(30.0), (std::set<std::string>{"w2", "w5"}));

    screen = OpenFilter();
    EXPECT_FALSE(Item(*screen, 2).Tick->activeSelf()) << "every opening starts unticked";
    // The filter still holds 2 and 5 although neither looks ticked. The first tap on 2 must not
    // store it twice, or the second tap would leave a copy behind. It goes from {2, 5} to {5} and,
    // after both taps on 5, to empty.
    Tick(*screen, 2);  // still filtered: adds nothing
    Tick(*screen, 2);
    Tick(*screen, 5);
    Tick(*screen, 5);
    EXPECT_TRUE(generator->filteredWorkerDatas.empty());
    screen->Close();
}

}  // namespace
