/*
 * Runs an object's reaction to the player: the subclass's BeInteract first, then the shared
 * effects and sound, with OnInteracted last so that its listeners run after the rest.
 */
#include "variant/Scripts/InGame/Characters/InteractableObject_Qv.h"

#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace variant {

void InteractableObject_Qv::Interact(Player_Qv& player) {
    BeInteract(player);
    if (effect) effect->Play();
    if (recylableEffect) {
        const engine::Transform& at = ActionPoint ? *ActionPoint : transform();
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(recylableEffect, at.position());
    }
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(interactSound);
    OnInteracted.Invoke(player);
}

}  // namespace variant
