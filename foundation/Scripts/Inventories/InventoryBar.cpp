/*
 * Shows the stored quantity at start, on each change event for an item with the same ID, and after
 * a collect animation.
 */
#include "foundation/Scripts/Inventories/InventoryBar.h"

#include <string>
#include <utility>

#include "foundation/Packages/Extension/Audio/AudioManager.h"

namespace foundation {

void InventoryBar::Start() {
    Refresh();
    onChangeQuantity = InventoryData::OnChangeQuantity.Subscribe([this](InventoryData& item, bool) {
        if (data && item.HasSameID(*data)) Refresh();
    });
}

void InventoryBar::Refresh() {
    if (quantityText && data) quantityText->text = std::to_string(data->Quantity());
}

void InventoryBar::Get(const engine::Vector3& position, int /*quantities*/, std::function<void()> complete) {
    if (!getPointBar) {
        // No animation to wait for: the arrival happens at once.
        Arrived(complete);
        return;
    }
    engine::Ref<InventoryBar> self(this);
    // The icon count is fixed, whatever quantity the caller passes, and no step callback is given.
    getPointBar->Get(kCollectIcons, position, {}, [self, complete = std::move(complete)] {
        if (self) self->Arrived(complete);
    });
}

void InventoryBar::Arrived(const std::function<void()>& complete) {
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(getSound);
    // Runs before Refresh, so a quantity the caller adds in it is on the label even if saved
    // without an event.
    if (complete) complete();
    Refresh();
}

}  // namespace foundation
