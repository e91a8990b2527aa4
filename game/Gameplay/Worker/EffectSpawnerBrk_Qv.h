#pragma once

#include "engine/core/Component.h"
#include "engine/resources/Prefab.h"

namespace game {

// Plays a pooled effect here: as a child with its local pose reset, or at this object's position.
class EffectSpawnerBrk_Qv : public engine::Component {
public:
    bool local = true;
    engine::Prefab effectTemplate;  // of a RecyclableObject

    void Play();
};

}  // namespace game
