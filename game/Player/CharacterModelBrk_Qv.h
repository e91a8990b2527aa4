#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LODGroup.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Player/CharacterAnimatorBrk_Qv.h"
#include "game/Player/HandStorage_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/TransformConfigs.h"

namespace game {

class WingData_Qv;
class RollerData;

// A pooled body of one skin: its animator driver and the attachment points of the outfit. It owns what
// it spawned under its slots.
class CharacterModelBrk_Qv : public foundation::RecyclableObject {
public:
    engine::Ref<CharacterAnimatorBrk_Qv> animator;
    engine::AnimatorControllerPtr defaultAnimController;
    engine::AnimatorControllerPtr jvAnimController;
    engine::Ref<engine::LODGroup> lod;
    engine::Ref<engine::Transform> main;
    engine::Ref<engine::Transform> StealSlot;
    engine::Ref<engine::Transform> SpringSlot;
    engine::Ref<engine::Transform> WingSlot;
    std::vector<engine::Ref<engine::Transform>> RollerSlot;  // the two feet
    engine::Ref<engine::Transform> InforAnchor;
    engine::Ref<game::HandStorage_Qv> HandStorage_Qv;
    engine::Ref<foundation::RecyclableObject> currentWing;
    engine::Ref<foundation::RecyclableObject> curSpring;
    std::vector<engine::Ref<foundation::RecyclableObject>> currentRollerSkate;
    // The local pose of a copy posed for a portrait.
    TransformConfigs snapshotPosition;

    void OnSpawn() override;
    void OnRecycled() override;

    void ActiveLod(bool active);
    void SetSize(float size);
    void SwitchAnimatorController(bool isJvMode);
    // None takes the wing off.
    void SetWing(const WingData_Qv* wing);
    void SetSpring(const engine::Prefab& templ, bool active);
    void SetRollerSkate(const RollerData* roller);
};

}  // namespace game
