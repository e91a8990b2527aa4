/*
 * Shows a list of records through views borrowed from the shared pool. Display clears and refills,
 * AddItem appends one, and Remove and Clear give views back. New views come through Spawn, which
 * resets the scale, calls OnItemSpawned and only then adds the view to usingItems; the record is
 * set after that.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace HjExtension::GUI {

// Fills `itemParent` with pooled item views of `itemTemplate`, one per record of type T2.
template <typename T1, typename T2>
class ListItemView : public engine::Component {
public:
    engine::Prefab itemTemplate;
    engine::Ref<engine::Transform> itemParent;
    std::vector<engine::Ref<T1>> usingItems;

    // Replaces what was shown: every item view goes back to the pool and new ones are taken.
    template <typename Range>
    void Display(const Range& datas) {
        Clear();
        int index = 0;
        for (const T2& data : datas) {
            T1* item = GetItem(index);
            if (item) {
                item->SetData(data, index);
                OnItemDisplayed(*item, index);
            }
            // Counts records rather than views: if record 1 gets no view, record 2 is still given
            // index 2.
            ++index;
        }
        OnDisplayed();
    }
    void RefreshView() {
        // A copy, because an item's RefreshView may add or remove views while the loop runs.
        const auto items = usingItems;
        for (const auto& item : items) {
            if (item) item->RefreshView();
        }
    }
    void AddItem(const T2& data) {
        // Read before Spawn appends, so with three views in use the new one gets index 3.
        // OnItemDisplayed and OnDisplayed are not called on this path.
        const int index = static_cast<int>(usingItems.size());
        if (T1* item = Spawn()) item->SetData(data, index);
    }
    // Matched by identity; an item view that is not shown changes nothing.
    void Remove(T1& item) {
        const auto it = std::find_if(usingItems.begin(), usingItems.end(),
                                     [&](const engine::Ref<T1>& r) { return r.get() == &item; });
        if (it == usingItems.end()) return;
        // Taken off the list before it is recycled, so code run by Recycle no longer finds it
        // among the views in use.
        usingItems.erase(it);
        item.Recycle();
    }
    void Clear() {
        // The list is emptied first, so code run by Recycle can change it without disturbing the
        // loop.
        const auto items = std::exchange(usingItems, {});
        for (const auto& item : items) {
            if (item) item->Recycle();
        }
    }

protected:
    virtual void OnDisplayed() {}
    virtual void OnItemSpawned(T1& /*item*/) {}
    virtual void OnItemDisplayed(T1& /*item*/, int /*index*/) {}

private:
    T1* GetItem(int index) {
        if (index < static_cast<int>(usingItems.size()) && usingItems[static_cast<size_t>(index)])
            return usingItems[static_cast<size_t>(index)].get();
        return Spawn();
    }
    T1* Spawn() {
        T1* item = foundation::PoolObjects::Ins().Spawn<T1>(itemTemplate, itemParent.get());
        if (!item) {
            engine::Debug::LogError("[ListItemView] " + gameObject().name() +
                                    ": the item template gives no item view");
            return nullptr;
        }
        item->transform().SetLocalScale(engine::Vector3::one);
        // Runs before the item is given its new record, so an override can't rely on that record
        // yet.
        OnItemSpawned(*item);
        usingItems.emplace_back(item);
        return item;
    }
};

}  // namespace HjExtension::GUI
