/*
 * Awake closes every page and routes the tabs' OnSelected here; from then on taps and SetIndex
 * both go through OnSelectTab.
 */
#include "variant/Scripts/GUI/TabManager_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"

namespace variant {

void TabManager_Qv::Awake() {
    for (const auto& tab : tabs) {
        if (!tab) continue;
        tab->OnSelected = engine::WeakBind(this, &TabManager_Qv::OnSelectTab);
        tab->Deselect();
    }
}

void TabManager_Qv::SetIndex(int index) {
    if (tabs.empty()) {
        engine::Debug::LogErrorFormat("[TabManager] '{}' has no tabs to open", name());
        return;
    }
    const int last = static_cast<int>(tabs.size()) - 1;
    // With three tabs, index 5 opens the last and -1 the first; an empty slot changes nothing.
    if (TabItem_Qv* tab = tabs[static_cast<size_t>(std::clamp(index, 0, last))].get()) OnSelectTab(*tab);
}

void TabManager_Qv::OnSelectTab(TabItem_Qv& tab) {
    // Close before open: if the tab is already the open one, the reverse order would leave its
    // page hidden.
    if (seletingTab) seletingTab->Deselect();
    seletingTab = tab;
    tab.Select();
}

void TabManager_Qv::UpdateTab() {
    if (seletingTab) seletingTab->Select();
}

}  // namespace variant
