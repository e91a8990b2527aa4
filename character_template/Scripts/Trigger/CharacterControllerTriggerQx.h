#pragma once

#include <vector>

#include "character_template/Scripts/Trigger/CharacterTriggerData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace SimpleCharacter {

// Tells scene components when the character starts touching, keeps touching and stops touching them, in
// place of the engine's trigger callbacks: one capsule overlap a frame, after every component's Update.
class CharacterControllerTriggerQx : public engine::Component {
public:
    int layer = engine::Physics::AllLayers;
    engine::Ref<engine::CharacterController> character;
    // How far the overlap capsule sits above the character's own, in capsule heights. At 0.5 its lower
    // end-sphere is centred on the capsule's centre, so the ground under the feet is not touched.
    float heightShift = 0.5f;

    engine::Event<engine::GameObject&> OnEnter;
    engine::Event<engine::GameObject&> OnExit;
    engine::Event<engine::GameObject&> OnStay;

    // The colliders overlapped in the last pass (null where destroyed since).
    const std::vector<engine::Ref<engine::Collider>>& stayingColliders() const { return staying; }

    // One pass; the frame's LateUpdate runs it, tests may call it between frames.
    void Dispatch();

protected:
    void Awake() override;
    void LateUpdate() override { Dispatch(); }

private:
    std::vector<engine::Ref<engine::Collider>> staying;
    std::vector<int> stayingIds;
    std::vector<CharacterTriggerData> stayingExits;
};

}  // namespace SimpleCharacter
