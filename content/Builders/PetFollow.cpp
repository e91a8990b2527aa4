/*
 * Hangs three named points on the player and hands their transforms to a world's pet follower. The
 * two steps meet only through the point names, so the points have to be on the player before the
 * follower is built. The follower is made and given its speed even when no player or point is
 * found.
 */
#include "content/Builders/PetFollow.h"

#include <array>
#include <string>

#include "content/Builders/ChildObject.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "game/Gameplay/Pet/PetFollowVzd_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace content {

namespace {
std::string PointName(int i) { return "PetPoint" + std::to_string(i + 1); }
}  // namespace

void AddPetFollowPoints(engine::GameObject& player) {
    static constexpr std::array<engine::Vector3, kPetFollowPointCount> kPoints{
        {{-1.2f, 1.2f, -1.2f}, {1.2f, 1.2f, -1.2f}, {0.f, 1.8f, -2.2f}}};
    for (int i = 0; i < kPetFollowPointCount; ++i) {
        CreateChild(player, PointName(i)).transform().SetLocalPosition(kPoints[static_cast<size_t>(i)]);
    }
}

void BuildPetFollow() {
    auto& follow = engine::GameObject::Create("PetFollow").AddComponent<game::PetFollowVzd_Qv>();
    follow.baseSpeed = 3.f;
    game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player) return;  // a world built without the boot scene shows no pets
    for (int i = 0; i < kPetFollowPointCount; ++i) {
        // A missing point is skipped, not held open: without PetPoint2, PetPoint3 lands at index
        // 1.
        if (engine::Transform* point = player->transform().Find(PointName(i))) {
            follow.listTransforms.emplace_back(point);
        } else {
            engine::Debug::LogWarning("[PetFollow] the player has no " + PointName(i));
        }
    }
}

}  // namespace content
