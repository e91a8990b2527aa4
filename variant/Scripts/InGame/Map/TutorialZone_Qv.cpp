/*
 * Announces its id through the static event on each player entry.
 */
#include "variant/Scripts/InGame/Map/TutorialZone_Qv.h"

namespace variant {

void TutorialZone_Qv::OnPlayerEnter(Player_Qv& /*player*/) { OnTutorialStart.Invoke(id); }

}  // namespace variant
