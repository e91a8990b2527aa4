/*
 * Captions the follower with the minutes held in time as it spawns, so a time of 7 reads "+7
 * minutes".
 */
#include "variant/Scripts/InGame/Map/AddBarrierTimeButton_Qv.h"

#include "engine/core/TextFormat.h"

namespace variant {

std::string AddBarrierTimeButton_Qv::Content() const {
    return engine::TextFormat::Format("+{0} minutes", {time});
}

void AddBarrierTimeButton_Qv::OnSpawnFollower(TextButton_Qv& follower) {
    CountDownButton_Qv::OnSpawnFollower(follower);
    follower.SetContent(Content());
}

}  // namespace variant
