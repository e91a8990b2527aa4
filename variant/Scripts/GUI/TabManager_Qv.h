#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "variant/Scripts/GUI/TabItem_Qv.h"

namespace variant {

// Opens one tab's page at a time. The tabs' looks are theirs: selecting one here opens its page only.
class TabManager_Qv : public engine::Component {
public:
    std::vector<engine::Ref<TabItem_Qv>> tabs;
    engine::Ref<TabItem_Qv> seletingTab;

    // The tab at `index`, clamped to the list.
    void SetIndex(int index);
    void OnSelectTab(TabItem_Qv& tab);
    // Opens the open tab's page again.
    void UpdateTab();

protected:
    void Awake() override;
};

}  // namespace variant
