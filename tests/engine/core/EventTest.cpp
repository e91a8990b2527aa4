/*
 * Checks the lifetime rules between an event and the subscriptions it hands out: a handler is
 * called for as long as its Subscription lives, and either side may go first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::Subscription;

TEST(EventTest, HandlersRunInSubscriptionOrderAndDropWithTheirSubscription) {
    Event<int> e;
    std::vector<int> seen;
    Subscription a = e.Subscribe([&](int v) { seen.push_back(v * 10); });
    // Held in an optional so that reset can end this subscription in the middle of the test.
    std::optional<Subscription> b = e.Subscribe([&](int v) { seen.push_back(v); });
    e.Invoke(1);
    b.reset();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{10, 1, 20}));
    EXPECT_EQ(e.HandlerCount(), 1u);
}

TEST(EventTest, HandlerRemovedDuringRaiseIsNotCalledAndAddedOneWaits) {
    Event<> e;
    std::vector<char> seen;
    Subscription second;
    Subscription late;
    Subscription first = e.Subscribe([&] {
        seen.push_back('a');
        second.Unsubscribe();
        // The guard keeps the second raise from subscribing again. The handler added here misses
        // the raise in progress and first runs in the next one.
        if (!late.IsActive()) late = e.Subscribe([&] { seen.push_back('c'); });
    });
    second = e.Subscribe([&] { seen.push_back('b'); });
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<char>{'a'}));
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'a', 'c'}));
}

TEST(EventTest, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Unsubscribe();
    EXPECT_FALSE(s.IsActive());
}

TEST(EventTest, MovedSubscriptionKeepsHandler) {
    Event<> e;
    int calls = 0;
    Subscription a = e.Subscribe([&] { ++calls; });
    // The moved-from object must no longer own the handler, and the handler must not be registered
    // twice.
    Subscription b = std::move(a);
    e.Invoke();
    EXPECT_EQ(calls, 1);
}
