/*
 * Turns the player's shield on when the booster starts and off when it is removed.
 */
#include "variant/Scripts/Datas/ShieldBooster_Qv.h"

#include "variant/Scripts/InGame/Characters/Player_Qv.h"

namespace variant {

void ShieldBooster_Qv::Boost(Player_Qv& player) { player.ToggleShield(true); }
void ShieldBooster_Qv::RemoveBoost(Player_Qv& player) { player.ToggleShield(false); }

}  // namespace variant
