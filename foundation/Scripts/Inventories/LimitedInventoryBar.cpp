/*
 * Redraws a refilling item and keeps its count-down going, all through CalculateHeart. It runs at
 * start, on a change of the same item, when the application regains focus and when a count-down
 * ends, so each finished count-down credits its unit and starts the next.
 */
#include "foundation/Scripts/Inventories/LimitedInventoryBar.h"

#include <string>

#include "engine/core/Debug.h"

namespace foundation {

void LimitedInventoryBar::Start() {
    CalculateHeart();
    onChangeQuantity = InventoryData::OnChangeQuantity.Subscribe([this](InventoryData& item, bool) {
        if (!inventoryData || !item.HasSameID(*inventoryData)) return;
        engine::Debug::Log("Calculate heart");
        CalculateHeart();
    });
}

void LimitedInventoryBar::OnApplicationFocus(bool focused) {
    // Catches up on the time spent away by crediting it from the clock.
    if (focused) CalculateHeart();
}

void LimitedInventoryBar::CalculateHeart() {
    if (!inventoryData) return;
    // Comes before Quantity is read, so the label includes units just earned. Refill raises no
    // event, so the subscription above does not call back into this method.
    const int seconds = inventoryData->Refill();
    const int quantity = inventoryData->Quantity();
    const bool notFull = quantity < inventoryData->MaxQuantity;
    if (plusIcon) plusIcon->SetActive(notFull);
    if (HeartTimer) HeartTimer->gameObject().SetActive(notFull);
    if (getButton) getButton->interactable = notFull;
    if (quantityText) {
        quantityText->text = std::to_string(quantity) + "/" + std::to_string(inventoryData->MaxQuantity);
    }
    if (!notFull || !HeartTimer) return;
    if (seconds <= 0) {
        // An item that never refills by itself has nothing to count down; a count-down of 0 would end
        // at once and recompute again without end.
        HeartTimer->StopCountDown(true);
        return;
    }
    // The count-down runs on a persistent manager and can outlast this bar, hence the handle.
    engine::Ref<LimitedInventoryBar> self(this);
    HeartTimer->CountDown(seconds, [self] {
        if (self) self->CalculateHeart();
    });
}

}  // namespace foundation
