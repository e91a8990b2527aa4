#pragma once

namespace foundation {

// Helpers over collections of pooled objects.
struct PoolExtension {
    // Recycles every item in list order (null handles are skipped), then empties the list.
    template <typename List>
    static void Recyle(List& list) {
        for (auto& item : list) {
            if (item) item->Recycle();
        }
        list.clear();
    }
};

}  // namespace foundation
