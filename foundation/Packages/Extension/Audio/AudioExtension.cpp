/*
 * Gives back a whole batch of voices, each through its own Recyle call.
 */
#include "foundation/Packages/Extension/Audio/AudioExtension.h"

namespace foundation {

void AudioExtension::Recyle(std::vector<engine::Ref<HjExtension::Audio::AudioItem>>& items) {
    for (auto& item : items) {
        if (item) item->Recyle();
    }
    items.clear();
}

}  // namespace foundation
