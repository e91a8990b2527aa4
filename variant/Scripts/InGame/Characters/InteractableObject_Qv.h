#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefab.h"

namespace variant {

class Player_Qv;

// A scene object the player can act on. Acting runs the object's own reaction, then the shared one: its
// effect, a pooled effect at the action point, its sound and the scene-bound event. The player's trigger
// manager lists the ones it touches.
class InteractableObject_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform>
        ActionPoint;  // where the pooled effect shows; the object itself when unset
    engine::Ref<engine::ParticleSystem> effect;
    engine::Prefab recylableEffect;
    engine::AudioClipPtr interactSound;
    engine::Event<Player_Qv&> OnInteracted;

    void Interact(Player_Qv& player);
    void ResetStates() { Init(false); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    virtual void BeInteract(Player_Qv& player) = 0;
    virtual void Init(bool startState) = 0;

protected:
    void Start() override { Init(false); }

private:
    bool interactable = false;
};

}  // namespace variant
