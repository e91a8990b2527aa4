#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

#include "engine/core/Debug.h"

namespace game {

void WorkerHouseBrk_Qv::Empty() {
    SetName("");
    type = HouseType::Empty;
    SetTogglerState(false);
}

void WorkerHouseBrk_Qv::InitPlayerHouse() {
    SetName(kPlayerHouseName);
    type = HouseType::Player_Qv;
    SetTogglerState(true);
}

void WorkerHouseBrk_Qv::SetName(const std::string& houseName) {
    if (nameText) {
        nameText->text = houseName;
    } else if (!warnedNoBoard) {
        warnedNoBoard = true;
        engine::Debug::LogWarning("House '" + name() + "' has no name board");
    }
}

void WorkerHouseBrk_Qv::SetTogglerState(bool state) {
    if (toggler) {
        toggler->SetState(state);
    } else if (!warnedNoToggler) {
        warnedNoToggler = true;
        engine::Debug::LogWarning("House '" + name() + "' has no toggler group");
    }
}

}  // namespace game
