/*
 * Has each card in use rewrite its name and clear its tick.
 */
#include "variant/Scripts/GUI/SelectCharList_Qv.h"

namespace variant {

void SelectCharList_Qv::SetUp() {
    for (const auto& item : usingItems) {
        if (item) item->SetData();
    }
}

}  // namespace variant
