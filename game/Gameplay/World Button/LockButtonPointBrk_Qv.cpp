/*
 * Stores the text on the point, so content set while no button is shown still appears when a
 * follower spawns.
 */
#include "game/Gameplay/World Button/LockButtonPointBrk_Qv.h"

namespace game {

void LockButtonPointBrk_Qv::SetContent(const std::string& value) {
    content = value;
    if (auto* follower = Shown()) follower->SetContent(content);
}

void LockButtonPointBrk_Qv::OnSpawnFollower(TextButtonBrk_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetContent(content);
}

}  // namespace game
