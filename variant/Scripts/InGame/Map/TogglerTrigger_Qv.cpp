/*
 * Closes its group on waking, opens it when the player enters and closes it again on exit; without
 * a group nothing happens.
 */
#include "variant/Scripts/InGame/Map/TogglerTrigger_Qv.h"

namespace variant {

void TogglerTrigger_Qv::Awake() {
    if (group) group->Close({});
}

void TogglerTrigger_Qv::OnPlayerEnter(Player_Qv& /*player*/) {
    if (group) group->Open({});
}

void TogglerTrigger_Qv::OnPlayerExit(Player_Qv& /*player*/) {
    if (group) group->Close({});
}

}  // namespace variant
