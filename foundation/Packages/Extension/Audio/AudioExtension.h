#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Packages/Extension/Audio/AudioItem.h"

namespace foundation {

class AudioExtension {
public:
    // Returns every item to the pool in list order, then empties the list. Destroyed items are skipped.
    static void Recyle(std::vector<engine::Ref<HjExtension::Audio::AudioItem>>& items);
};

}  // namespace foundation
