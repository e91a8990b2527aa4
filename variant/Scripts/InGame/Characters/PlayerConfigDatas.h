#pragma once

#include "variant/Scripts/InGame/Characters/PlayerConfig_Qv.h"
#include "variant/Scripts/InGame/Characters/SCharacterControllerConfig_Qv.h"

namespace variant {

// A player tuning and the controller tuning that goes with it, installed together.
struct PlayerConfigDatas {
    PlayerConfig_Qv::Ptr PlayerConfigs;
    SCharacter::SCharacterControllerConfig_Qv::Ptr ControllerConfigs;
};

}  // namespace variant
