#pragma once

#include <functional>
#include <string>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterClimbLadderQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterClimbQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterFlyQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterForceQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterGlideQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove2DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveForce.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveLadderQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"
#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"
#include "support/EngineTest.h"

namespace chartest {

// The character lives on its own layer, which none of its probes look at.
constexpr int kCharacterLayer = 8;
constexpr int kWorldMask = ~(1 << kCharacterLayer);
constexpr int kLadderLayer = 9;

inline engine::GameObject& MakeBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                   bool trigger = false) {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetPosition(center);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.isTrigger = trigger;
    return go;
}

// A 40 x 40 floor whose top is at y = 0.
inline engine::GameObject& MakeFloor() { return MakeBox("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}); }

struct Character {
    engine::GameObject* object = nullptr;
    engine::CharacterController* capsule = nullptr;
    SimpleCharacter::SimpleCharacterControllerQx* motion = nullptr;
    SimpleCharacter::CharacterControllerTriggerQx* trigger = nullptr;

    engine::Vector3 feet() const { return object->transform().position(); }
    template <typename T>
    T& Get() const {
        return *object->GetComponent<T>();
    }
};

// A capsule 2 high and 0.5 wide with its foot at `feet`. `addAbilities` adds components after the capsule
// and before the motion core, in the order they should run; all wake together.
inline Character MakeCharacter(engine::Vector3 feet,
                               const std::function<void(engine::GameObject&)>& addAbilities = {}) {
    auto& go = engine::GameObject::Create("Character");
    go.SetActive(false);
    go.SetLayer(kCharacterLayer);
    go.transform().SetPosition(feet);
    Character c;
    c.object = &go;
    c.capsule = &go.AddComponent<engine::CharacterController>();
    c.capsule->center = {0.f, 1.f, 0.f};
    if (addAbilities) addAbilities(go);
    c.motion = &go.AddComponent<SimpleCharacter::SimpleCharacterControllerQx>();
    c.motion->groundCast.Layer = kWorldMask;
    c.trigger = &go.AddComponent<SimpleCharacter::CharacterControllerTriggerQx>();
    c.trigger->layer = kWorldMask;
    go.SetActive(true);
    return c;
}

inline void SetMoveInput(engine::Vector2 input) {
    foundation::ControlPositionJoyStick::OnChangeMoveInput.Invoke(input);
}

// Every ability in the order a playable character runs them, its visual as a child facing +z, and a ladder
// probe from the visual's knees toward the ladder layer.
inline void AddAllAbilities(engine::GameObject& go) {
    using namespace SimpleCharacter;
    auto& graphic = engine::GameObject::Create("Graphic");
    graphic.transform().SetParent(go.transform(), false);
    auto& ladder = go.AddComponent<LadderCheckQx>();
    ladder.graphic = graphic.transform();
    ladder.config.Layer = 1 << kLadderLayer;
    ladder.config.StartOffset = {0.f, 0.3f, 0.f};
    ladder.config.Distance = 0.8f;
    go.AddComponent<CharacterForceQx>();
    go.AddComponent<CharacterFlyQx>();
    go.AddComponent<CharacterClimbLadderQx>();
    go.AddComponent<CharacterJumpQx>();
    go.AddComponent<CharacterGlideQx>();
    auto& climb = go.AddComponent<CharacterClimbQx>();
    climb.graphic = graphic.transform();
    climb.ClimbConfig.Layer = kWorldMask;
    go.AddComponent<CharacterMoveForce>().SetEnabled(false);
    go.AddComponent<CharacterMove2DQx>();
    go.AddComponent<CharacterMoveLadderQx>();
    go.AddComponent<CharacterMove3DQx>();
}

// Each test's characters start with no stick input: the input lives in each motion core.
class CharacterTest : public testsupport::EngineTest {};

}  // namespace chartest
