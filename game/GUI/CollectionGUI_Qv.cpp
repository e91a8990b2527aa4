/*
 * Builds one tab per listed quality and shows the current world's workers of the selected quality.
 * Start creates the tabs and selects the first, and each tab calls back into OnSelectTab when
 * chosen. Open then refreshes the selected tab on later showings.
 */
#include "game/GUI/CollectionGUI_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

void CollectionGUI_Qv::Start() {
    CreateTab();
    if (!tabs.empty() && tabs.front()) OnSelectTab(*tabs.front());
}

void CollectionGUI_Qv::Open() {
    ShowMrecGUI::Open();
    // The world may have changed since the last showing, and a closed cascade stopped half-way.
    if (HasStarted() && selectingTab) {
        if (items) items->Display(WorkersOf(selectingTab->quality));
    }
}

void CollectionGUI_Qv::CreateTab() {
    if (qualities.empty()) engine::Debug::LogError("[Collection] the screen lists no qualities");
    for (const WorkerQualityLava quality : qualities) {
        auto* go = engine::Instantiate(tabTemplate, tabParent.get());
        IndexTab_Qv* tab = go ? go->GetComponent<IndexTab_Qv>() : nullptr;
        if (!tab) {
            engine::Debug::LogError("[Collection] the tab template gives no tab");
            continue;
        }
        tab->transform().SetLocalScale(engine::Vector3::one);
        tab->SetQuality(quality);
        tab->OnSelectTab = engine::WeakBind(this, &CollectionGUI_Qv::OnSelectTab);
        tabs.emplace_back(tab);
    }
}

// The old tab is cleared before the new one is marked. In the other order, choosing the selected
// tab again would leave it unmarked.
void CollectionGUI_Qv::OnSelectTab(IndexTab_Qv& tab) {
    if (selectingTab) selectingTab->SetSelect(false);
    selectingTab = tab;
    tab.SetSelect(true);
    if (items) items->Display(WorkersOf(tab.quality));
}

// Lucky workers are left out even when their quality matches. The rest go from lowest to highest
// Income, and the stable sort keeps ladder order among equals: incomes 50, 10, 10 become 10, 10,
// 50 with the two tens in their old order. No world or no AllWorkers gives an empty list.
std::vector<WorkerDataBrk_Qv::Ptr> CollectionGUI_Qv::WorkersOf(WorkerQualityLava quality) {
    std::vector<WorkerDataBrk_Qv::Ptr> out;
    const auto world = CurrentWorld::Get();
    if (!world || !world->AllWorkers) return out;
    for (const auto& worker : world->AllWorkers->Datas) {
        if (worker && worker->Quality == quality && !worker->IsLucky) out.push_back(worker);
    }
    std::stable_sort(
        out.begin(), out.end(),
        [](const WorkerDataBrk_Qv::Ptr& a, const WorkerDataBrk_Qv::Ptr& b) { return a->Income < b->Income; });
    return out;
}

}  // namespace game
