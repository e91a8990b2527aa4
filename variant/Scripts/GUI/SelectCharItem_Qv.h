#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace variant {

// One worker of the filter screen: a tap ticks it into the conveyor's filter or unticks it out.
class SelectCharItem_Qv : public HjExtension::GUI::ItemView<WorkerData_Qv::Ptr> {
public:
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> Tick;

    using ItemView::SetData;
    // Its name, unticked: the screen does not read the filter back.
    void SetData();
    void OnClickItem();

protected:
    void Start() override;
};

}  // namespace variant
