/*
 * Writes the minutes when the follower spawns, so a time set while it is shown appears on the next
 * spawn.
 */
#include "game/Gameplay/World Button/AddBarrierTimeButtonBrk_Qv.h"

#include "engine/core/TextFormat.h"

namespace game {

void AddBarrierTimeButtonBrk_Qv::OnSpawnFollower(TextButtonBrk_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetContent(engine::TextFormat::Format("+{0} minutes", {time}));
}

}  // namespace game
