#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>

#include "foundation/Scripts/Common/BigNumber.h"

namespace HjExtension {

// Queries over any sequence (lists, arrays, maps as key-value pairs), each one walk front to back.
struct IEnumerableExtension {
    template <std::ranges::input_range R>
    static int Count(R&& list) {
        int n = 0;
        for (auto it = std::ranges::begin(list); it != std::ranges::end(list); ++it) ++n;
        return n;
    }
    // Stops at the first match.
    template <std::ranges::input_range R, typename Predict>
    static bool HasItem(R&& list, Predict&& predict) {
        for (auto&& item : list) {
            if (std::invoke(predict, item)) return true;
        }
        return false;
    }
    template <std::ranges::input_range R, typename Predict>
    static int CountItem(R&& list, Predict&& predict) {
        int n = 0;
        for (auto&& item : list) n += std::invoke(predict, item) ? 1 : 0;
        return n;
    }
    // The element with the smallest key; the first of equals wins; the empty value for an empty sequence.
    template <std::ranges::input_range R, typename Selector>
    static std::ranges::range_value_t<R> MinBy(R&& list, Selector&& selector) {
        return ExtremumBy(list, selector, [](int order) { return order < 0; });
    }
    template <std::ranges::input_range R, typename Selector>
    static std::ranges::range_value_t<R> MaxBy(R&& list, Selector&& selector) {
        return ExtremumBy(list, selector, [](int order) { return order > 0; });
    }
    // Sum of int (wrapping on overflow), float, double or BigNumber values; 0 for an empty sequence.
    template <std::ranges::input_range R, typename Selector>
    static auto SumBy(R&& source, Selector&& selector) {
        using Value = std::decay_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<R>>>;
        Value sum = Zero<Value>();
        for (auto&& item : source) sum = Add(sum, std::invoke(selector, item));
        return sum;
    }
    // An absent sequence sums to 0 without calling the selector.
    template <typename R, typename Selector>
    static auto SumBy(const R* source, Selector&& selector) {
        using Value = std::decay_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<const R>>>;
        if (!source) return Zero<Value>();
        return SumBy(*source, selector);
    }

    // The key order: CompareTo where the key has one (BigNumber: exponent first, not normalised); floats
    // with NaN below every number and equal to NaN; else the key's own < .
    template <typename K>
    static int CompareKeys(const K& a, const K& b) {
        if constexpr (requires { a.CompareTo(b); }) {
            const int c = a.CompareTo(b);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        } else if constexpr (std::is_floating_point_v<K>) {
            if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
            if (std::isnan(b)) return 1;
            return a < b ? -1 : (b < a ? 1 : 0);
        } else {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }

private:
    template <typename R, typename Selector, typename Better>
    static std::ranges::range_value_t<R> ExtremumBy(R& list, Selector& selector, Better better) {
        using Element = std::ranges::range_value_t<R>;
        auto it = std::ranges::begin(list);
        const auto end = std::ranges::end(list);
        if (it == end) return Element{};
        Element best = *it;
        auto bestKey = std::invoke(selector, *it);
        for (++it; it != end; ++it) {
            auto key = std::invoke(selector, *it);
            if (better(CompareKeys(key, bestKey))) {
                best = *it;
                bestKey = std::move(key);
            }
        }
        return best;
    }

    template <typename V>
    static V Zero() {
        if constexpr (std::is_same_v<V, foundation::BigNumber>) {
            return foundation::BigNumber::Zero;
        } else {
            return V{};
        }
    }
    template <typename V>
    static V Add(const V& sum, const V& value) {
        if constexpr (std::is_same_v<V, int>) {
            return static_cast<int>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(value));
        } else {
            return sum + value;
        }
    }
};

}  // namespace HjExtension
