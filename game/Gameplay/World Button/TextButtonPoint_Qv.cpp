/*
 * The text lives on the point: a shown follower is updated in place, and one spawned later
 * receives the stored copy.
 */
#include "game/Gameplay/World Button/TextButtonPoint_Qv.h"

namespace game {

void TextButtonPoint_Qv::SetContent(const std::string& value) {
    content = value;
    if (auto* follower = Shown()) follower->SetContent(content);
}

void TextButtonPoint_Qv::OnSpawnFollower(TextButtonBrk_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetContent(content);
}

}  // namespace game
