/*
 * Switches the player's speed-up on when the booster starts and off when it is removed.
 */
#include "variant/Scripts/Datas/SpeedBooster_Qv.h"

#include "variant/Scripts/InGame/Characters/Player_Qv.h"

namespace variant {

void SpeedBooster_Qv::Boost(Player_Qv& player) { player.SetSpeedUp(true); }
void SpeedBooster_Qv::RemoveBoost(Player_Qv& player) { player.SetSpeedUp(false); }

}  // namespace variant
