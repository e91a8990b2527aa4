#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "foundation/Scripts/Extensions/AutoSizeMatchType.h"

namespace Extension {

// Scales its camera's view once, at creation, by how the screen's shape differs from the design's.
class AutoSizeCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector2 defaultScreen{1920.f, 1080.f};
    foundation::AutoSizeMatchType matchType = foundation::AutoSizeMatchType::Width;
    float defaultOrthoSize = 0.f;
    float defaultFieldOfView = 0.f;

protected:
    void Awake() override;
};

}  // namespace Extension
