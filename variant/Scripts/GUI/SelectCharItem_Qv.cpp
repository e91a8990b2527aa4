/*
 * Keeps a card's ticked state in the Tick object's active flag; a tap flips the flag and passes
 * the same change to the conveyor's filter.
 */
#include "variant/Scripts/GUI/SelectCharItem_Qv.h"

#include "engine/core/WeakBind.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"

namespace variant {

void SelectCharItem_Qv::Start() {
    engine::BindClick(button, this, &SelectCharItem_Qv::OnClickItem);
    SetData();
}

void SelectCharItem_Qv::SetData() {
    if (NameText) NameText->text = HoldingData() ? HoldingData()->Name : "";
    if (Tick) Tick->SetActive(false);
}

void SelectCharItem_Qv::OnClickItem() {
    // Read before the flip, since the old state decides between adding and removing: a ticked card
    // is removed.
    const bool wasTicked = Tick && Tick->activeSelf();
    if (Tick) Tick->SetActive(!wasTicked);
    WorkerGenerator_Qv* spawner = WorkerGenerator_Qv::Ins();
    if (!spawner) return;
    if (wasTicked) {
        spawner->RemoveFilterWorker(HoldingData());
    } else {
        spawner->AddFilterWorker(HoldingData());
    }
}

}  // namespace variant
