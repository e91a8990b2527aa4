/*
 * Gives the button's follower a fixed caption when it spawns and turns a click into the owner's
 * OnGetSucess callback.
 */
#include "variant/Scripts/InGame/Map/AddBarrierTimeButtonClick_Qv.h"

namespace variant {

void AddBarrierTimeButtonClick_Qv::OnSpawnFollower(TextButton_Qv& follower) {
    WorldButtonPoint_Qv::OnSpawnFollower(follower);
    follower.SetContent(kContent);
}

void AddBarrierTimeButtonClick_Qv::OnClickUIButton() {
    WorldButtonPoint_Qv::OnClickUIButton();
    if (OnGetSucess) OnGetSucess();
}

}  // namespace variant
