/*
 * Spreads pets over a list of slots and finds them again by pet ID. The slot handles the pet's
 * body; this code picks the slot, either the one already holding the ID or the first empty one in
 * list order. Each frame it hands every set slot its own current position, so that the pets'
 * centers keep up as the slots move.
 */
#include "variant/Scripts/InGame/Characters/PLayerPetManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "variant/Scripts/Datas/PetData_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace variant {

void PLayerPetManager::Start() { StartCoroutine(IEWaitReady()); }

// The pets would be filled in once the game is up; nothing is filled yet.
engine::Routine PLayerPetManager::IEWaitReady() {
    // Ins() may still be null this early, so a missing manager counts as not loaded.
    auto loaded = engine::WaitUntil([] {
        const DataManager_Qv* data = DataManager_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await loaded;
    auto initialized = engine::WaitUntil([] {
        const AppManager_Qv* app = AppManager_Qv::Ins();
        return app && app->IsInitialized;
    });
    co_await initialized;
}

void PLayerPetManager::Update() { UpdateSlotsPosition(); }

void PLayerPetManager::UpdateSlotsPosition() {
    for (const auto& slot : slots) {
        if (slot) slot->UpdateSlotCenter(slot->transform().position());
    }
}

bool PLayerPetManager::IsFull() const {
    return std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return slot && slot->HasPet(); });
}

int PLayerPetManager::CountCurrentPets() const {
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot && slot->HasPet(); }));
}

PetSlot_Qv* PLayerPetManager::SlotHolding(const PetData_Qv& petData) const {
    for (const auto& slot : slots) {
        if (slot && slot->HasPet() && slot->CurrentPetID() == petData.ID) return slot.get();
    }
    return nullptr;
}

void PLayerPetManager::AddPetByID(const PetData_Qv& petData) {
    // Keeps an ID to one slot, so that the first match in SlotHolding is enough for removal.
    if (SlotHolding(petData)) return;
    for (const auto& slot : slots) {
        if (slot && !slot->HasPet()) {
            // The search ends here even if the slot could not spawn a body; the other slots are
            // not tried.
            slot->SpawnPet(petData, petData.PetTemplate);
            return;
        }
    }
}

void PLayerPetManager::RemovePetByID(const PetData_Qv& petData) {
    if (PetSlot_Qv* slot = SlotHolding(petData)) {
        slot->ClearPet();
        engine::Debug::Log("🗑️ Đã xóa Pet " + petData.ID + " khỏi slot!");
        return;
    }
    engine::Debug::LogWarning("⚠️ Không tìm thấy Pet có ID: " + petData.ID);
}

void PLayerPetManager::ClearAllPets() {
    for (const auto& slot : slots) {
        // ClearPet does nothing on an empty slot, so only unset entries need the check.
        if (slot) slot->ClearPet();
    }
}

}  // namespace variant
