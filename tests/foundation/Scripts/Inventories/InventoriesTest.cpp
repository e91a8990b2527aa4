/*
 * These tests pin down how a stored item's quantity is read, changed, saved to player prefs and
 * announced, how lists of priced items are checked and paid, and how a time-limited item earns
 * units back. A change runs from the item into a prefs entry keyed by its ID and then out through
 * a static change event, which the fixture records as short strings. The limited item adds a
 * second saved value, the start of its count-down, and works out what is owed from that start and
 * the clock whenever it is asked to refill. The exact time comparisons need the clock to stand
 * still unless a test moves it.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Inventories/LimitedInventory.h"
#include "foundation/Scripts/Inventories/ListTemporaryInventory.h"
#include "support/EngineTest.h"

using engine::DateTime;
using foundation::InventoryData;
using foundation::LimitedInventory;
using foundation::ListTemporaryInventory;
using foundation::TemporaryInventory;

namespace {

// Leaves nothing saved under the ID, so the first read of the quantity falls back to the given
// default.
std::shared_ptr<InventoryData> Item(const std::string& id, int defaultQuantity) {
    auto item = std::make_shared<InventoryData>();
    item->ID = id;
    item->defaultQuantity = defaultQuantity;
    return item;
}

// Records each announcement as the ID plus "+" or "-", so one vector comparison checks item,
// direction and order together. The event is static, so changes to unrelated items would land here
// too.
class InventoryTest : public testsupport::EngineTest {
protected:
    InventoryTest() {
        changed = InventoryData::OnChangeQuantity.Subscribe(
            [this](InventoryData& item, bool isAdd) { events.push_back(item.ID + (isAdd ? "+" : "-")); });
    }
    // Declared before the subscription whose handler writes to it, so it is destroyed after that
    // subscription.
    std::vector<std::string> events;
    engine::Subscription changed;
};

TEST_F(InventoryTest, QuantityStartsAtTheDefaultAndChangesAreSavedAndAnnounced) {
    auto gems = Item("gem", 5);
    EXPECT_EQ(gems->Quantity(), 5);
    gems->AddQuantity(3);
    EXPECT_EQ(gems->Quantity(), 8);
    // The fallback of -1 tells a missing entry apart from a saved one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("INVENTORY_QUANTITIESgem", -1), 8);
    EXPECT_TRUE(gems->TryConsume(8));
    EXPECT_EQ(gems->Quantity(), 0);
    gems->SetQuantity(2);
    gems->SaveQuantity(7);  // quiet
    EXPECT_EQ(gems->Quantity(), 7);
    // Setting 2 when the quantity is 0 counts as an add, hence the last "gem+". The save of 7
    // leaves no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"gem+", "gem-", "gem+"}));
}

TEST_F(InventoryTest, ConsumingMoreThanThereIsChangesNothing) {
    auto gems = Item("gem", 2);
    EXPECT_FALSE(gems->TryConsume(3));
    EXPECT_EQ(gems->Quantity(), 2);
    // No entry exists even after the quantity was read, so neither reading the default nor a
    // refused consume writes to prefs.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("INVENTORY_QUANTITIESgem"));
    EXPECT_TRUE(events.empty());
}

TEST_F(InventoryTest, BundlesPayInListOrderAndNameTheFirstThatLacks) {
    auto gold = Item("gold", 10);
    auto gems = Item("gem", 1);
    ListTemporaryInventory price;
    // Gold covers its line (10 against 4) but gems do not (1 against 2), so the second line is the
    // one reported as lacking.
    price.Temporaries = {TemporaryInventory{{gold, 4}}, TemporaryInventory{{gems, 2}}};
    EXPECT_FALSE(price.HasEnoughQuantities());
    EXPECT_EQ(price.GetNotEnoughInventory(), gems);
    // Payment goes line by line without requiring the whole bundle: gold drops from 10 to 6, while
    // the gem line cannot be met and stays at 1.
    price.SubtractQuantity();
    EXPECT_EQ(gold->Quantity(), 6);
    EXPECT_EQ(gems->Quantity(), 1);
    // Adding credits the full bundle whatever was subtracted before, so it is no undo: gems end at
    // 1 + 2 = 3, not back at 1.
    price.AddQuantity();
    EXPECT_EQ(gold->Quantity(), 10);
    EXPECT_EQ(gems->Quantity(), 3);
    EXPECT_TRUE(price.HasEnoughQuantities());
    EXPECT_EQ(price.GetNotEnoughInventory(), nullptr);
    // An empty price counts as affordable.
    EXPECT_TRUE(ListTemporaryInventory{}.HasEnoughQuantities());
}

struct RefillCase {
    const char* name;
    int quantity, max, refill;
    // A negative value puts the start in the future.
    int startSecondsAgo;
    int expectQuantity;
    int expectStartShift;  // seconds the saved start moves forward
    // What Refill returns: seconds until the next unit, or 0 when no count-down applies.
    int expectSeconds;
};

class LimitedRefill : public InventoryTest, public testing::WithParamInterface<RefillCase> {};

TEST_P(LimitedRefill, AddsEarnedUnitsAndCarriesTheRest) {
    const RefillCase& c = GetParam();
    LimitedInventory hearts;
    hearts.ID = "heart";
    hearts.MaxQuantity = c.max;
    hearts.TimeRefill = c.refill;
    // Uses the quiet save, because SetQuantity would announce the change and spoil the check for
    // no events at the end.
    hearts.SaveQuantity(c.quantity);
    const DateTime start = DateTime::UtcNow().AddSeconds(-c.startSecondsAgo);
    hearts.SetTimeStartCountDownHeart(start);

    EXPECT_EQ(hearts.Refill(), c.expectSeconds);
    EXPECT_EQ(hearts.Quantity(), c.expectQuantity);
    EXPECT_EQ(hearts.TimeStartCountDownHeart(), start.AddSeconds(c.expectStartShift));
    EXPECT_TRUE(events.empty());  // refills are quiet
}

// With 150 s elapsed at 60 s per unit, 2 units are earned, the start moves by 120 and 30 s remain.
// With 1000 s, 16 periods have passed but only 3 units fit under the cap; the start still moves by
// 16 * 60 = 960, leaving 40 s spent and 20 to go. A future start earns nothing and reports a whole
// period. An item already full, or a refill time of zero or less, gives 0 and leaves the start
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitedRefill,
    testing::Values(RefillCase{"TwoUnitsAndThirtyLeft", 2, 5, 60, 150, 4, 120, 30},
                    RefillCase{"CappedAtMax", 2, 5, 60, 1000, 5, 960, 20},
                    RefillCase{"JustStarted", 2, 5, 60, 0, 2, 0, 60},
                    RefillCase{"StartInTheFuture", 2, 5, 60, -100, 2, 0, 60},
                    RefillCase{"FullDoesNotMoveTheStart", 5, 5, 60, 1000, 5, 0, 0},
                    RefillCase{"ZeroRefillTimeNeverRefills", 2, 5, 0, 1000, 2, 0, 0},
                    RefillCase{"NegativeRefillTimeNeverRefills", 2, 5, -5, 1000, 2, 0, 0}),
    [](const testing::TestParamInfo<RefillCase>& p) { return std::string(p.param.name); });

TEST_F(InventoryTest, RefillStartIsSavedAsUtcTextAnyDeviceReads) {
    LimitedInventory hearts;
    hearts.ID = "heart";
    hearts.SetTimeStartCountDownHeart(DateTime(2026, 6, 15, 11, 57, 30, engine::DateTimeKind::Utc));
    EXPECT_EQ(engine::PlayerPrefs::GetString("TIME_START_COUNT_DOWN_KEYheart", ""), "2026-06-15T11:57:30Z");

    struct Case {
        const char* text;
        bool readable;
    };
    // The trailing Z is optional, but the rest is strict: regional date orders, a day that does
    // not exist in the month, text after the Z and an empty string are refused.
    const Case cases[] = {{"2026-06-15T11:57:30Z", true},
                          {"2026-06-15T11:57:30", true},
                          {"15.06.2026 11:57:30", false},
                          {"6/15/2026 11:57:30 AM", false},
                          {"2026-02-30T00:00:00Z", false},
                          {"2026-06-15T11:57:30Zjunk", false},
                          {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(LimitedInventory::ParseStart(c.text).has_value(), c.readable) << c.text;
    }
}

TEST_F(InventoryTest, UnreadableStartCountsAsNowAndIsLogged) {
    testsupport::LogCapture log;
    LimitedInventory hearts;
    hearts.ID = "heart";
    hearts.MaxQuantity = 5;
    hearts.TimeRefill = 60;
    hearts.SaveQuantity(1);
    // Written straight to prefs, since the setter would produce readable text.
    engine::PlayerPrefs::SetString("TIME_START_COUNT_DOWN_KEYheart", "15.06.2026 11:57:30");
    // With the start taken as now, no time has elapsed, so a whole period of 60 s remains and no
    // unit is added.
    EXPECT_EQ(hearts.Refill(), 60);
    EXPECT_EQ(hearts.Quantity(), 1);
    EXPECT_EQ(hearts.TimeStartCountDownHeart().ToUniversalTime(), DateTime::UtcNow());
    EXPECT_TRUE(log.Contains("TIME_START_COUNT_DOWN_KEYheart"));
}

TEST_F(InventoryTest, ConsumingAFullItemStartsTheCountDownNow) {
    LimitedInventory hearts;
    hearts.ID = "heart";
    hearts.MaxQuantity = 5;
    hearts.TimeRefill = 60;
    hearts.SaveQuantity(5);
    hearts.SetTimeStartCountDownHeart(DateTime::UtcNow().AddSeconds(-3600));  // stale: full for an hour
    // Leaving the cap has to reset the start. With the hour-old one, 3600 / 60 = 60 units would be
    // owed and the consumed heart would come straight back.
    ASSERT_TRUE(hearts.TryConsume(1));
    EXPECT_EQ(hearts.Refill(), 60);
    EXPECT_EQ(hearts.Quantity(), 4);

    // Below the cap the count-down keeps running through further use.
    engine::WallClock::UseFixed(DateTime::UtcNow().AddSeconds(45).Ticks());
    // The quantity is 4 of 5 here, so this use keeps the earlier start: 45 s have gone and 60 - 45
    // = 15 remain.
    ASSERT_TRUE(hearts.TryConsume(1));
    EXPECT_EQ(hearts.Refill(), 15);
    EXPECT_EQ(hearts.Quantity(), 3);
}

}  // namespace
