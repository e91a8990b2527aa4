#pragma once

#include <functional>
#include <string>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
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

inline engine::GameObject& MakeBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                   bool trigger = false) {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetPosition(center);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = size;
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

class CharacterTest : public testsupport::EngineTest {
protected:
    ~CharacterTest() override { SetMoveInput({0.f, 0.f}); }
};

}  // namespace chartest
