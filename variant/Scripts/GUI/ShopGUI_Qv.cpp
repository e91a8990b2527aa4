/*
 * Opening selects tab 0 again, whichever tab was shown last.
 */
#include "variant/Scripts/GUI/ShopGUI_Qv.h"

namespace variant {

void ShopGUI_Qv::Open() {
    BasePopupGUI::Open();
    InitTab(0);
}

void ShopGUI_Qv::InitTab(int index) {
    if (tab) tab->SetIndex(index);
}

}  // namespace variant
