#pragma once

#include "foundation/Scripts/GUI/ListItemView.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/GUI/SelectCharItem_Qv.h"

namespace variant {

// The filter screen's list of the current world's workers.
class SelectCharList_Qv : public HjExtension::GUI::ListItemView<SelectCharItem_Qv, WorkerData_Qv::Ptr> {
public:
    void SetUp();
};

}  // namespace variant
