/*
 * Static templates that read, shrink, copy, reverse and convert vectors, deques and maps, holding
 * no state of their own. The random helpers all rest on RandomIndex: PopRandomElement removes the
 * element it picks, and RandomElements and Mix drain a private copy through it, so the caller's
 * list keeps its contents. ReverseRange differs from the copying helpers: it keeps a pointer to
 * the caller's vector, which must outlive the walk and keep its size during it.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace foundation {

// Safe access, pops, copies and conversions over lists. Getters and pops answer T{} (null, 0, the zero
// vector) on an empty list and leave it unchanged. Random picks use the engine's generator (integer
// draws over [0, Count)).
struct ListExtension {
    template <typename T>
    static T FirstElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <typename T>
    static T LastElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <typename T>
    static int LastIndex(const std::vector<T>& list) {
        // An empty list gives -1, because the size becomes an int before the subtraction;
        // subtracting from the unsigned size would wrap around.
        return static_cast<int>(list.size()) - 1;
    }
    template <typename T>
    static T GetElementClamp(const std::vector<T>& list, int index) {
        if (list.empty()) return T{};
        // The negative test must come before the cast to size_t, which would turn -1 into a huge
        // number and pick the last element instead of the first.
        if (index < 0) return list.front();
        if (static_cast<size_t>(index) >= list.size()) return list.back();
        return list[static_cast<size_t>(index)];
    }
    template <typename T>
    static T PopFirstElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        T item = std::move(list.front());
        // The element is moved out before its slot goes. Erasing at the front shifts all the
        // others down one place, so the cost grows with the list.
        list.erase(list.begin());
        return item;
    }
    template <typename T>
    static T PopLastElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        T item = std::move(list.back());
        list.pop_back();
        return item;
    }
    template <typename T>
    static T PopRandomElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        const auto index = static_cast<size_t>(RandomIndex(list));
        T item = std::move(list[index]);
        // Erasing, rather than swapping with the last element, keeps the order of those that
        // remain.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    template <typename T>
    static T RandomElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list[static_cast<size_t>(RandomIndex(list))];
    }
    template <typename T>
    static int RandomIndex(const std::vector<T>& list) {
        // There is no empty check here: an empty list gives the range [0, 0), which holds no valid
        // index, so the callers in this struct test for emptiness first.
        return engine::Random::Range(0, static_cast<int>(list.size()));
    }
    // `count` draws without repeats from a copy; when the copy runs out, stop unless `allowRepeat`, which
    // refills it (repeats only across refills).
    template <typename T>
    static std::vector<T> RandomElements(const std::vector<T>& list, int count, bool allowRepeat) {
        std::vector<T> result;
        // Without this exit, an empty list with allowRepeat would refill to an empty pool and fill
        // the result with T{}.
        if (list.empty()) return result;
        std::vector<T> pool = list;
        // With two elements, count 5 and repeats allowed, the pool is refilled before the third
        // and fifth draws, so both elements appear twice and one of them a third time. Without
        // repeats the result stops at 2. A zero or negative count gives an empty result.
        while (static_cast<int>(result.size()) < count) {
            if (pool.empty()) {
                if (!allowRepeat) break;
                pool = list;
            }
            result.push_back(PopRandomElement(pool));
        }
        return result;
    }
    // Shuffles by drawing from a copy until it is empty. Each draw erases from a vector, so the
    // work grows with the square of the length.
    template <typename T>
    static std::vector<T> Mix(const std::vector<T>& list) {
        std::vector<T> pool = list;
        std::vector<T> result;
        result.reserve(pool.size());
        while (!pool.empty()) result.push_back(PopRandomElement(pool));
        return result;
    }
    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    template <typename T>
    static std::vector<T> ReverseList(const std::vector<T>& list) {
        return std::vector<T>(list.rbegin(), list.rend());
    }

    // A lazy walk from the last element to the first; the count is taken when the walk starts.
    template <typename T>
    class ReverseRange {
    public:
        // The position is signed so that it can step below 0 to -1, the end mark. A default-built
        // iterator also sits at -1 and so equals end().
        class iterator {
        public:
            using difference_type = std::ptrdiff_t;
            using value_type = T;
            iterator() = default;
            iterator(const std::vector<T>* l, std::ptrdiff_t i) : list(l), index(i) {}
            const T& operator*() const { return (*list)[static_cast<size_t>(index)]; }
            iterator& operator++() {
                --index;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                --index;
                return old;
            }
            // Only positions are compared, so the result has meaning just between iterators of one
            // range.
            bool operator==(const iterator& other) const { return index == other.index; }

        private:
            const std::vector<T>* list = nullptr;
            std::ptrdiff_t index = -1;
        };
        // Only the address is kept, so pass a vector that outlives the range, not a temporary.
        explicit ReverseRange(const std::vector<T>& l) : list(&l) {}
        // For an empty list this is -1, equal to end(), so a loop over it runs zero times.
        iterator begin() const { return iterator(list, static_cast<std::ptrdiff_t>(list->size()) - 1); }
        iterator end() const { return iterator(list, -1); }

    private:
        const std::vector<T>* list;
    };
    template <typename T>
    static ReverseRange<T> ReverseEnumerable(const std::vector<T>& list) {
        return ReverseRange<T>(list);
    }

    // Both indices must be valid.
    template <typename T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        // at() throws std::out_of_range for a bad index; a negative one becomes huge in the cast
        // and throws too.
        std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
    }
    template <typename T>
    static void Add(std::vector<T>& list, const std::vector<T>& additionList) {
        // The two arguments must be different vectors, since insert does not accept a range from
        // the vector it grows.
        list.insert(list.end(), additionList.begin(), additionList.end());
    }
    // Removes and returns the first element that matches; T{} when none does.
    template <typename T, typename Match>
    static T Remove(std::vector<T>& list, Match&& match) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (match(*it)) {
                T item = std::move(*it);
                // erase invalidates the iterator, so the loop must end here; later matches stay in
                // the list.
                list.erase(it);
                return item;
            }
        }
        return T{};
    }
    template <typename T, typename Match>
    static bool Contain(const std::vector<T>& list, Match&& match) {
        for (const T& item : list) {
            if (match(item)) return true;
        }
        return false;
    }
    template <typename T>
    static std::deque<T> ToQueue(const std::vector<T>& list) {
        return std::deque<T>(list.begin(), list.end());
    }
    // Oldest first; the queue is unchanged.
    template <typename T>
    static std::vector<T> ValueList(const std::deque<T>& queue) {
        return std::vector<T>(queue.begin(), queue.end());
    }
    // The values of a map in its enumeration order.
    template <typename Map>
    requires requires(const Map& m) { m.begin()->second; }
    static std::vector<typename Map::mapped_type> ValueList(const Map& dictionary) {
        std::vector<typename Map::mapped_type> out;
        out.reserve(dictionary.size());
        for (const auto& entry : dictionary) out.push_back(entry.second);
        return out;
    }
    // A missing (null) dictionary gives an empty set.
    template <typename Map>
    static std::set<typename Map::key_type> KeyHashset(const Map* dictionary) {
        // std::set sorts the keys, so their order can differ from the map's own.
        std::set<typename Map::key_type> out;
        if (!dictionary) return out;
        for (const auto& entry : *dictionary) out.insert(entry.first);
        return out;
    }
    // For callers that hold the map itself. A pointer argument drops out of this overload, because
    // a pointer type has no key_type.
    template <typename Map>
    static std::set<typename Map::key_type> KeyHashset(const Map& dictionary) {
        return KeyHashset(&dictionary);
    }
};

}  // namespace foundation
