/*
 * Places a root screen-space canvas on the screen or before its camera, and answers for nested
 * canvases from the outermost one. UpdatePlacement works out the scale and keeps it in
 * computedScale; scaleFactor reads that field from the root, so a nested canvas reports the root's
 * last placement. Awake joins the UIEventSystem and OnDestroy leaves it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>(true);
}

// The walk goes on past the first canvas it meets, so the last one found is the outermost; with
// none above, the canvas is its own root.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    return root.computedScale;
}

// Recursion climbs one canvas at a time until a root or an overriding one. Past the first line a
// canvas above must exist, which is why neither the parent nor the lookup is tested for null.
int Canvas::EffectiveSortingOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return transform().parent()->gameObject().GetComponentInParent<Canvas>(true)->EffectiveSortingOrder();
}

bool Canvas::IsScreenOverlay() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    // Asked first, so that in camera mode the next line is reached only with a world camera set.
    if (IsScreenOverlay()) return nullptr;
    if (root.renderMode == RenderMode::ScreenSpaceCamera) return root.worldCamera.get();
    return root.worldCamera ? root.worldCamera.get() : Camera::main();
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    // Joins the frame: placement before Update, layout after LateUpdate.
    UIEventSystem::Get().AddCanvas(*this);
    UpdatePlacement();
}

void Canvas::OnEnable() { UpdatePlacement(); }

void Canvas::OnDestroy() {
    if (!Runtime::HasCurrent()) return;
    if (auto* events = Runtime::Current().FindService<UIEventSystem>()) events->RemoveCanvas(*this);
}

void Canvas::UpdatePlacement() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const Device::Settings& screen = Device::Get();
    const Vector2 pixels(static_cast<float>(screen.screenWidth), static_cast<float>(screen.screenHeight));
    const auto* scaler = GetComponent<CanvasScaler>();
    computedScale = scaler && scaler->enabled() ? scaler->ScaleFor(pixels) : 1.f;
    // The scale divides the pixel size below, and a scaler may hand back zero or less.
    if (computedScale <= 0.f) computedScale = 1.f;

    RectTransform& r = RectTransform::Of(gameObject());
    Transform& t = transform();
    // On a 1920x1080 screen with a scale of 2 the canvas is 960x540 units; without a camera it
    // then stands at (960, 540) scaled by 2.
    const Vector2 size = pixels / computedScale;
    r.FitToScreen(size);
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (!cam) {
        t.SetPositionAndRotation(Vector3(pixels.x / 2.f, pixels.y / 2.f, 0.f), Quaternion::identity);
        t.SetLocalScale(Vector3(computedScale, computedScale, computedScale));
        return;
    }
    // Fill the camera's view at the plane distance: world height of the view over canvas units.
    const float d = planeDistance;
    // orthographicSize is half the view's height, so 5 gives 10. In perspective the height grows
    // with distance: a 60 degree field of view at distance 100 gives about 115.5, which over 540
    // canvas units makes each about 0.214 world units.
    const float viewHeight = cam->orthographic ? cam->orthographicSize * 2.f
                                               : 2.f * d * std::tan(cam->fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float worldPerUnit = size.y > 0.f ? viewHeight / size.y : 1.f;
    const Transform& ct = cam->transform();
    t.SetPositionAndRotation(ct.position() + ct.forward() * d, ct.rotation());
    t.SetLocalScale(Vector3(worldPerUnit, worldPerUnit, worldPerUnit));
}

}  // namespace engine
