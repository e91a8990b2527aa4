#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "variant/Scripts/GUI/TabManager_Qv.h"

namespace variant {

// A tabbed shop popup that leaves the game running; it opens on its first tab.
class ShopGUI_Qv : public HjExtension::GUI::BasePopupGUI {
public:
    engine::Ref<TabManager_Qv> tab;

    void Open() override;
    void InitTab(int index);
};

}  // namespace variant
