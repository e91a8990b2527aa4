#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace game {

// A list of pooled item views of TData that reveals its items one at a time, `timeDelay` seconds of real
// time apart, so a window fills in as a cascade even while the game is paused. TItem is an ItemView of
// TData. Deactivating the view stops a running cascade where it is; the items shown so far stay.
template <typename TItem, typename TData>
class DelayListItemView_Qv : public engine::Component {
public:
    engine::Prefab itemTemplate;
    engine::Ref<engine::Transform> itemParent;
    float timeDelay = 0.05f;
    std::vector<engine::Ref<TItem>> usingItems;

    // Restarts from the first record with fresh items; a running cascade stops and its hooks end.
    void Display(std::vector<TData> datas) {
        if (displaying) StopCoroutine(displaying);
        displaying = StartCoroutine(IEDisplay(std::move(datas)));
    }
    void RefreshView() {
        const auto items = usingItems;
        for (const auto& item : items) {
            if (item) item->RefreshView();
        }
    }
    // At the end, at once, with the next index.
    void AddItem(const TData& data) {
        const int index = static_cast<int>(usingItems.size());
        if (TItem* item = SpawnItem()) item->SetData(data, index);
    }
    // Matched by identity; an item that is not shown changes nothing.
    void Remove(TItem& item) {
        const auto it = std::find_if(usingItems.begin(), usingItems.end(),
                                     [&](const engine::Ref<TItem>& r) { return r.get() == &item; });
        if (it == usingItems.end()) return;
        usingItems.erase(it);
        item.Recycle();
    }
    void Clear() {
        const auto items = std::exchange(usingItems, {});
        for (const auto& item : items) {
            if (item) item->Recycle();
        }
    }

protected:
    virtual void OnDisplayed() {}
    virtual void OnItemSpawned(TItem& /*item*/) {}
    virtual void OnItemDisplayed(TItem& /*item*/, int /*index*/) {}

private:
    engine::Routine IEDisplay(std::vector<TData> datas) {
        Clear();
        int index = 0;
        for (const TData& data : datas) {
            if (TItem* item = GetItem(index)) {
                item->SetData(data, index);
                OnItemDisplayed(*item, index);
            }
            ++index;
            co_await engine::WaitSecondsRealtime(timeDelay);
        }
        OnDisplayed();
    }
    TItem* GetItem(int index) {
        if (index < static_cast<int>(usingItems.size()) && usingItems[static_cast<size_t>(index)])
            return usingItems[static_cast<size_t>(index)].get();
        return SpawnItem();
    }
    TItem* SpawnItem() {
        TItem* item = foundation::PoolObjects::Ins().Spawn<TItem>(itemTemplate, itemParent.get());
        if (!item) {
            engine::Debug::LogError("[DelayListItemView] " + gameObject().name() +
                                    ": the item template gives no item view");
            return nullptr;
        }
        item->transform().SetLocalScale(engine::Vector3::one);
        OnItemSpawned(*item);
        usingItems.emplace_back(item);
        return item;
    }

    engine::Coroutine displaying;
};

}  // namespace game
