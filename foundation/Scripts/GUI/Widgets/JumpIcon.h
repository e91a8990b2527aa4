#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace foundation {

// A pooled flying icon of the collect animation.
class JumpIcon : public RecyclableObject {
public:
    engine::Ref<engine::Image> iconImage;

    void SetIcon(const engine::Sprite& icon, bool setNative);
    void SetSize(engine::Vector2 size);
    // Grows in at `collectPosition`, then flies to where `point` is at that moment, recycles itself and
    // runs `finish`. On game time.
    void Jump(engine::Vector3 collectPosition, engine::Transform& point, float timeScaleUp, float timeCollect,
              std::function<void()> finish);
};

}  // namespace foundation
