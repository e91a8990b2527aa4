#pragma once

#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

// On the main camera: every frame after LateUpdate it picks the live virtual camera and moves its own
// object to that camera's pose (and gives the Camera beside it that camera's field of view). A change of live
// camera blends from the view shown at that moment over `defaultBlend`; a change during a blend starts again
// from where the blend had got to.
class CameraBrain : public Component {
public:
    enum class BlendStyle { Cut, EaseInOut, Linear };
    struct BlendDefinition {
        BlendStyle style = BlendStyle::EaseInOut;
        float time = 2.f;
    };

    BlendDefinition defaultBlend;
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return live.get(); }
    bool IsBlending() const { return blending; }
    // Of the running blend, 0 to 1; 1 without one.
    float BlendProgress() const;
    // The live camera before the running blend began (null when none was live, or it is gone).
    VirtualCamera* BlendingFrom() const { return blending ? previous.get() : nullptr; }
    // The pose this brain gave its camera on the last frame.
    CameraPose pose() const { return shown; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualCameraService;
    void Tick(VirtualCamera* chosen, float scaledDelta, float unscaledDelta);

    Ref<VirtualCamera> live;
    Ref<VirtualCamera> previous;
    CameraPose from;
    CameraPose shown;
    float elapsed = 0.f;
    float duration = 0.f;
    bool blending = false;
};

}  // namespace engine
