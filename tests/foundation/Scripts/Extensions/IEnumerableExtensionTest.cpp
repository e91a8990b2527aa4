/*
 * Exercises the sequence helpers for smallest and largest element, counting, matching and summing,
 * using selectors that turn an element into a key, a flag or a number. The inputs are vectors, a
 * list, a map and a null pointer, which shows that the helpers are not tied to one container.
 * Counters inside some selectors reveal how often they are called.
 */
#include "foundation/Scripts/Extensions/IEnumerableExtension.h"

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using foundation::BigNumber;
using HjExtension::IEnumerableExtension;

struct Slot {
    std::string id;
    BigNumber price;
    float distance = 0.f;
    bool free = false;
};

// s2 and s3 share price and distance and differ in id, so the id reveals which of two equal
// elements was picked.
const std::vector<Slot> kSlots{{"s1", BigNumber(5, 0), 2.f, false},
                               {"s2", BigNumber(3, 0), 7.f, true},
                               {"s3", BigNumber(3, 0), 7.f, true}};

TEST(Sequences, MinAndMaxPickTheFirstOfEqualKeys) {
    EXPECT_EQ(IEnumerableExtension::MinBy(kSlots, [](const Slot& s) { return s.price; }).id, "s2");
    EXPECT_EQ(IEnumerableExtension::MaxBy(kSlots, [](const Slot& s) { return s.distance; }).id, "s2");
}

TEST(Sequences, EmptySequenceGivesNoElement) {
    // Pointer elements make "no element" visible as nullptr. The selectors dereference their
    // argument, so they must not be called for that missing element.
    const std::vector<Slot*> none;
    EXPECT_EQ(IEnumerableExtension::MinBy(none, [](const Slot* s) { return s->distance; }), nullptr);
    EXPECT_EQ(IEnumerableExtension::MaxBy(none, [](const Slot* s) { return s->distance; }), nullptr);
    EXPECT_EQ(IEnumerableExtension::Count(none), 0);
}

TEST(Sequences, NotANumberKeyIsBelowEveryNumber) {
    const std::vector<float> keys{1.f, std::numeric_limits<float>::quiet_NaN()};
    const auto self = [](float k) { return k; };
    // A plain less-than is false for NaN in both directions, which would leave 1 as the minimum
    // here. NaN therefore needs an explicit place in the order, below 1.
    EXPECT_TRUE(std::isnan(IEnumerableExtension::MinBy(keys, self)));
    EXPECT_EQ(IEnumerableExtension::MaxBy(keys, self), 1.f);
}

TEST(Sequences, BigNumberKeysCompareByExponentFirstWithoutNormalising) {
    BigNumber designer;  // 1500 at exponent 0: below (1, 1) in this order although larger in value
    // Written straight to the field so that the value stays 1500 at exponent 0; exponent 0 against
    // 1 then settles the order before the base values matter.
    designer.baseValue = 1500;
    const std::vector<BigNumber> prices{BigNumber(1, 1), designer};
    const auto self = [](const BigNumber& b) { return b; };
    EXPECT_DOUBLE_EQ(IEnumerableExtension::MinBy(prices, self).baseValue, 1500);
}

TEST(Sequences, HasItemStopsAtTheFirstMatch) {
    int calls = 0;
    EXPECT_TRUE(IEnumerableExtension::HasItem(kSlots, [&](const Slot& s) {
        ++calls;
        return s.free;
    }));
    // s1 does not match and s2 does, so s3 is not visited.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(IEnumerableExtension::CountItem(kSlots, [](const Slot& s) { return s.free; }), 2);
    const std::map<std::string, int> owned{{"a", 0}, {"b", 3}};
    EXPECT_TRUE(IEnumerableExtension::HasItem(owned, [](const auto& kv) { return kv.second > 0; }));
    EXPECT_EQ(IEnumerableExtension::Count(std::list<int>{1, 2, 3}), 3);
}

TEST(Sequences, SelectorErrorsPassToTheCaller) {
    // The helper must not swallow the exception or return a partial count.
    EXPECT_THROW(
        IEnumerableExtension::CountItem(kSlots, [](const Slot&) -> bool { throw std::runtime_error("x"); }),
        std::runtime_error);
}

TEST(Sequences, SumsOfEachKind) {
    // The selector's return type decides the kind of sum: BigNumber here, then float, double and
    // int below.
    const BigNumber money = IEnumerableExtension::SumBy(kSlots, [](const Slot& s) { return s.price; });
    EXPECT_DOUBLE_EQ(money.baseValue, 11);
    EXPECT_FLOAT_EQ(IEnumerableExtension::SumBy(kSlots, [](const Slot& s) { return s.distance; }), 16.f);
    EXPECT_DOUBLE_EQ(IEnumerableExtension::SumBy(kSlots, [](const Slot&) { return 0.5; }), 1.5);
    const std::vector<int> big{std::numeric_limits<int>::max(), 1};
    // The int sum wraps around on overflow: the largest int plus 1 becomes the smallest, with no
    // exception and no clamping.
    EXPECT_EQ(IEnumerableExtension::SumBy(big, [](int v) { return v; }), std::numeric_limits<int>::min());
}

TEST(Sequences, AbsentOrEmptySequenceSumsToZeroWithoutCallingTheSelector) {
    // The pointer needs its element type, because a bare nullptr would not tell the template what
    // the sequence holds.
    const std::vector<Slot>* absent = nullptr;
    int calls = 0;
    const BigNumber none = IEnumerableExtension::SumBy(absent, [&](const Slot& s) {
        ++calls;
        return s.price;
    });
    EXPECT_TRUE(none.IsZero());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(IEnumerableExtension::SumBy(std::vector<int>{}, [](int v) { return v; }), 0);
}

}  // namespace
