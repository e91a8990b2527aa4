/*
 * Passes one on/off switch on to a group of particle systems and trails, acting only when the
 * wanted value differs from the stored one.
 */
#include "variant/Scripts/InGame/Characters/EffectGroup_Qv.h"

namespace variant {

void EffectGroup_Qv::SetEmitting(bool value) {
    if (value == isEmitting) return;
    isEmitting = value;
    for (const auto& particle : particles) {
        if (!particle) continue;
        if (value) {
            particle->Play();
        } else {
            // The true stops child systems as well.
            particle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
        }
    }
    for (const auto& trail : trails) {
        if (trail) trail->emitting = value;
    }
}

}  // namespace variant
