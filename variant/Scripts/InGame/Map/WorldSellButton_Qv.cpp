/*
 * The spawn hook runs the base step first, then captions the follower with a dollar sign and the
 * current price.
 */
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"

#include "engine/core/TextFormat.h"

namespace variant {

std::string WorldSellButton_Qv::Content() const {
    return engine::TextFormat::Format("${0}", {price.ToString()});
}

void WorldSellButton_Qv::OnSpawnFollower(TextButton_Qv& follower) {
    WorldButtonPoint_Qv::OnSpawnFollower(follower);
    follower.SetContent(Content());
}

}  // namespace variant
