/*
 * Lets a loop see a container's elements through a function without building a second container.
 * The sequence owns the function but only points at the container, and its iterators point into
 * both, so the container must stay unchanged and the sequence must stay in place while a walk is
 * in progress.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace foundation {

// A lazy sequence over a container the caller keeps alive: each element read is `map(element)`.
template <typename Container, typename Map>
class MappedSequence {
public:
    MappedSequence(const Container& container, Map mapping) : source(&container), map(std::move(mapping)) {}

    class iterator {
    public:
        using Inner = decltype(std::begin(std::declval<const Container&>()));
        using difference_type = std::ptrdiff_t;
        using value_type = decltype(std::declval<const Map&>()(*std::declval<Inner>()));

        iterator() = default;
        iterator(Inner position, const Map* function) : at(position), fn(function) {}
        // The function runs on every dereference and its result is not kept, so reading one
        // position twice calls it twice.
        value_type operator*() const { return (*fn)(*at); }
        iterator& operator++() {
            ++at;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at;
            return before;
        }
        bool operator==(const iterator& other) const { return at == other.at; }

    private:
        Inner at{};
        const Map* fn = nullptr;
    };

    iterator begin() const { return {std::begin(*source), &map}; }
    iterator end() const { return {std::end(*source), &map}; }

private:
    const Container* source;
    Map map;
};

}  // namespace foundation
