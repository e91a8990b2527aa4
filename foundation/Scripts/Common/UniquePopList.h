#pragma once

#include <vector>

#include "foundation/Scripts/Extensions/ListExtension.h"

namespace foundation {

// Deals the items of the caller's list in random order, each once per pass, then starts a new pass. The
// source list is not owned and must outlive this; its changes take effect at the next refill.
template <typename T>
class UniquePopList {
public:
    explicit UniquePopList(const std::vector<T>& list) : source(&list) {}

    void SetSource(const std::vector<T>& list) {
        source = &list;
        clone.clear();
    }
    // T{} when the source is empty.
    T Pop() {
        if (clone.empty()) clone = ListExtension::Clone(*source);
        return ListExtension::PopRandomElement(clone);
    }
    // Items left in the current pass.
    size_t Remaining() const { return clone.size(); }

private:
    const std::vector<T>* source;
    std::vector<T> clone;
};

}  // namespace foundation
