#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {

void WorkerHouse_Qv::Awake() {
    for (const auto& slot : slots) {
        if (slot) slot->House = this;
    }
}

WorkerSlot_Qv* WorkerHouse_Qv::GetAvailableSlot() const {
    for (const auto& slot : slots) {
        if (slot && slot->CanGetWorker()) return slot.get();
    }
    return nullptr;
}

foundation::BigNumber WorkerHouse_Qv::GetMoneyEarned() const {
    foundation::BigNumber total;
    for (const auto& slot : slots) {
        if (slot) total += slot->GetMoneyEarned();
    }
    return total;
}

void WorkerHouse_Qv::Empty() {
    SetName("");
    type = HouseType::Empty;
    SetLook(false);
}

void WorkerHouse_Qv::SetName(const std::string& houseName) {
    if (nameText) nameText->text = houseName;
}

void WorkerHouse_Qv::InitPlayerHouse() {
    SetName(kPlayerHouseName);
    type = HouseType::Player_Qv;
    SetLook(true);
    // The slot savers take this over when they join, restoring each slot from the store.
    for (const auto& slot : slots) {
        if (slot) slot->SetOwner(true);
    }
    if (!boosterGroup) return;
    engine::Transform* parent = boosterParent ? boosterParent.get() : &transform();
    if (engine::GameObject* group = engine::Instantiate(boosterGroup, parent)) {
        group->transform().SetLocalPosition(engine::Vector3::zero);
        group->transform().SetLocalEulerAngles(engine::Vector3::zero);
        group->transform().SetLocalScale(engine::Vector3::one);
    }
}

void WorkerHouse_Qv::SetLook(bool playerLook) {
    if (toggler) {
        toggler->SetState(playerLook);
    } else {
        engine::Debug::LogWarningFormat("[WorkerHouse] '{}' has no toggler; its look stays", name());
    }
}

}  // namespace variant
