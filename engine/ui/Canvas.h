#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A screen-space root canvas is sized to the screen (divided by its scale factor)
// and placed so that its world space is screen pixels (overlay, or camera mode without a camera) or a
// plane `planeDistance` in front of its camera. World-space canvases stay where their transform puts them.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    // A nested canvas sorts on its own order only when this is set.
    bool overrideSorting = false;
    float planeDistance = 100.f;

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The scale factor of the root canvas (from its scaler, else 1).
    float scaleFactor() const;
    // The order the canvas sorts on: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // The camera pointer positions are read through: none for overlays (and camera mode without a
    // camera); for world space, the world camera or else the main camera.
    Camera* EventCamera() const;
    bool IsScreenOverlay() const;

    // Sizes and places a root screen-space canvas for the current screen and camera.
    void UpdatePlacement();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    float computedScale = 1.f;
};

}  // namespace engine
