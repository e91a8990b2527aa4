/*
 * Two kinds of quantity label are driven here through real components: a plain bar that follows
 * one item, and a limited bar that also refills the item and shows a count-down to the next unit.
 * Each bar is assembled on an inactive object, given its item and child widgets, and only then
 * activated, so its start-up code finds the fields filled. After that the tests change the item,
 * the clock or the application focus and read the label text back. Wall-clock time decides how
 * many units are owed, while stepped frames move the on-screen timer, so a test may have to
 * advance both.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"
#include "foundation/Scripts/GUI/Widgets/JumpIcon.h"
#include "foundation/Scripts/GUI/Widgets/Timer.h"
#include "foundation/Scripts/Inventories/InventoryBar.h"
#include "foundation/Scripts/Inventories/LimitedInventoryBar.h"
#include "support/EngineTest.h"

using engine::DateTime;
using engine::GameObject;
using foundation::InventoryBar;
using foundation::InventoryData;
using foundation::LimitedInventory;
using foundation::LimitedInventoryBar;

namespace {

GameObject& UiChild(GameObject& parent, const std::string& name) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(parent.transform(), false);
    engine::RectTransform::Of(go);
    return go;
}

class InventoryBarTest : public testsupport::EngineTest {
protected:
    InventoryBarTest() {
        // The icon template is built in code under a name that the point bar looks up further
        // down, so it has to be registered before that lookup.
        engine::Prefab::Register("Test/JumpIcon", [](GameObject& root) {
            auto& icon = root.AddComponent<foundation::JumpIcon>();
            icon.iconImage = &root.AddComponent<engine::Image>();
        });
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>().UpdatePlacement();
        gems = std::make_shared<InventoryData>();
        gems->ID = "gem";
        gems->defaultQuantity = 3;
        // An item no bar is bound to, used to show that its changes do not reach the label.
        other = std::make_shared<InventoryData>();
        other->ID = "coin";

        GameObject& barObject = UiChild(*canvas, "GemBar");
        // Inactive while being wired; activating it first would let the bar start without its item
        // or text.
        barObject.SetActive(false);
        bar = &barObject.AddComponent<InventoryBar>();
        bar->data = gems;
        bar->quantityText = &UiChild(barObject, "Text").AddComponent<engine::Text>();
        auto& points = UiChild(barObject, "Points").AddComponent<HjExtension::UI::GetPointBar>();
        points.target = &UiChild(barObject, "Icon").AddComponent<engine::Image>();
        points.iconTemplate = engine::Prefab::Find("Test/JumpIcon");
        bar->getPointBar = &points;
        barObject.SetActive(true);
        // One frame for start-up. The default quantity is on the label afterwards without any
        // change having been announced.
        StepFrame();
    }
    GameObject* canvas = nullptr;
    std::shared_ptr<InventoryData> gems;
    std::shared_ptr<InventoryData> other;
    InventoryBar* bar = nullptr;
};

TEST_F(InventoryBarTest, ShowsTheQuantityAndFollowsItsOwnItemOnly) {
    EXPECT_EQ(bar->quantityText->text, "3");
    gems->AddQuantity(4);
    EXPECT_EQ(bar->quantityText->text, "7");
    other->SetQuantity(50);
    EXPECT_EQ(bar->quantityText->text, "7");
    gems->SaveQuantity(1);  // quiet: the label waits for the next change
    EXPECT_EQ(bar->quantityText->text, "7");
    // The quiet save left 1, so this consume brings the item to 0 and its announcement refreshes
    // the label from the stored value, skipping the 1 that was never shown.
    ASSERT_TRUE(gems->TryConsume(1));
    EXPECT_EQ(bar->quantityText->text, "0");
}

TEST_F(InventoryBarTest, GetCompletesOnceAfterTheIconsLandAndShowsTheNewQuantity) {
    int completed = 0;
    bar->Get({100, 100, 0}, 10, [&] {
        ++completed;
        gems->SaveQuantity(13);  // the caller pays out on arrival
    });
    // Two frames in, the icons are still on their way, so completion must not have been reported
    // yet.
    StepFrames(2);
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(StepUntil([&] { return completed > 0; }, 5.0));
    // Runs on well past the arrival so that a second completion, for instance one per icon, would
    // show up in the counter.
    StepSeconds(2.0);
    EXPECT_EQ(completed, 1);
    // The callback paid out with a quiet save, so 13 can only appear if the bar reads the quantity
    // again after calling it.
    EXPECT_EQ(bar->quantityText->text, "13");
}

class LimitedBarTest : public testsupport::EngineTest {
protected:
    // The item is saved with 2 of 5 units and a start 150 s back. At 60 s per unit that owes 2
    // more, so a bar built on it begins at 4 with 30 s left.
    LimitedBarTest() {
        hearts = std::make_shared<LimitedInventory>();
        hearts->ID = "heart";
        hearts->MaxQuantity = 5;
        hearts->TimeRefill = 60;
        hearts->SaveQuantity(2);
        hearts->SetTimeStartCountDownHeart(DateTime::UtcNow().AddSeconds(-150));
    }
    // Kept out of the constructor so that a test can alter the item before the bar starts and does
    // its first refill.
    void Build() {
        GameObject& barObject = GameObject::Create("HeartBar");
        barObject.SetActive(false);
        bar = &barObject.AddComponent<LimitedInventoryBar>();
        bar->inventoryData = hearts;
        bar->quantityText = &UiChild(barObject, "Text").AddComponent<engine::Text>();
        plus = &UiChild(barObject, "Plus");
        bar->plusIcon = plus;
        bar->getButton = &UiChild(barObject, "Get").AddComponent<engine::Button>();
        timer = &UiChild(barObject, "Timer").AddComponent<HjExtension::GUI::Timer>();
        // In this mode the timer text is the bare number of seconds, such as "30", which the tests
        // compare directly.
        timer->type = HjExtension::GUI::TimerType::second;
        timer->countDownText = &timer->gameObject().AddComponent<engine::Text>();
        bar->HeartTimer = timer;
        barObject.SetActive(true);
        StepFrame();
    }
    std::shared_ptr<LimitedInventory> hearts;
    LimitedInventoryBar* bar = nullptr;
    GameObject* plus = nullptr;
    HjExtension::GUI::Timer* timer = nullptr;
};

TEST_F(LimitedBarTest, StartRefillsAndCountsDownToTheNextUnit) {
    Build();
    EXPECT_EQ(bar->quantityText->text, "4/5");
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_TRUE(timer->gameObject().activeSelf());
    // The button and the plus icon are on while the item is below its maximum; at 5 of 5 both are
    // off.
    EXPECT_TRUE(bar->getButton->interactable);
    EXPECT_EQ(timer->countDownText->text, "30");
}

TEST_F(LimitedBarTest, CountDownEndRefillsToFull) {
    Build();
    // The clock is pinned 30 s ahead so that the refill finds a full period elapsed (30 s carried
    // over plus 30), and the 31 s of frames let the timer run out and ask for that refill. Neither
    // step alone would take 4 to 5.
    engine::WallClock::UseFixed(DateTime::UtcNow().AddSeconds(30).Ticks());
    StepSeconds(31.0);
    EXPECT_EQ(hearts->Quantity(), 5);
    EXPECT_EQ(bar->quantityText->text, "5/5");
    EXPECT_FALSE(plus->activeSelf());
    EXPECT_FALSE(timer->gameObject().activeSelf());
    EXPECT_FALSE(bar->getButton->interactable);
}

TEST_F(LimitedBarTest, UsingOneRecomputesTheBar) {
    Build();
    // Capturing starts after the build, so calculations logged during start-up stay out of the
    // count.
    testsupport::LogCapture log;
    ASSERT_TRUE(hearts->TryConsume(1));
    EXPECT_EQ(bar->quantityText->text, "3/5");
    EXPECT_EQ(log.Count("Calculate heart"), 1);
    // A change to a different item raises the same static event, and the bar must not recalculate
    // for it.
    auto coins = std::make_shared<foundation::InventoryData>();
    coins->ID = "coin";
    coins->AddQuantity(1);
    EXPECT_EQ(log.Count("Calculate heart"), 1);
}

TEST_F(LimitedBarTest, RegainedFocusCountsTheTimeAway) {
    Build();
    engine::WallClock::UseFixed(DateTime::UtcNow().AddSeconds(10).Ticks());
    // No frame is stepped after the focus message, so the new text comes from handling the message
    // itself: 30 - 10 = 20.
    runtime().SendApplicationFocus(true);
    EXPECT_EQ(timer->countDownText->text, "20");
}

TEST_F(LimitedBarTest, ZeroRefillTimeShowsTheBarWithoutACountDown) {
    // Must come before the build, because the first refill happens at start-up and with 60 s per
    // unit would already add 2.
    hearts->TimeRefill = 0;
    Build();
    StepFrames(3);
    EXPECT_EQ(bar->quantityText->text, "2/5");
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_FALSE(timer->ieCountDown.IsRunning());
    // Called by hand because no timer is running to trigger it; with a refill time of 0 it must
    // leave the quantity at 2.
    bar->OnAddHeart();
    EXPECT_EQ(bar->quantityText->text, "2/5");
}

}  // namespace
