/*
 * Projects a world point through the main camera onto the screen and from there into the local
 * space of a UI rectangle. The camera is looked up on first need and again whenever the held
 * reference is empty. TryGetAnchorPos does the work and reports failure; GetAnchorPos and
 * GetWorldPos build on it and carry on with (0, 0) instead.
 */
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/RectTransformUtility.h"

namespace HjExtension::GUI {

bool TransformFollowerManager::EnsureCamera() {
    if (_mCamera) return true;
    engine::Debug::Log("Get cam");
    _mCamera = engine::Camera::main();
    if (_mCamera) {
        // Finding a camera rearms the warning, so losing it later is logged once more.
        warnedNoCamera = false;
        return true;
    }
    if (!warnedNoCamera) {
        warnedNoCamera = true;
        engine::Debug::LogWarning(
            "[TransformFollowerManager] no main camera: followers keep their place until one exists");
    }
    return false;
}

bool TransformFollowerManager::TryGetAnchorPos(const engine::RectTransform& UIElementParent,
                                               const engine::Vector3& position, engine::Vector2& anchorPos) {
    if (!EnsureCamera()) return false;
    const engine::Vector3 screen = _mCamera->WorldToScreenPoint(position);
    // An overlay canvas is drawn without a camera, so the rectangle conversion has to get null for
    // it; with no canvas assigned, overlay is assumed.
    const bool overlay = !mainCavas || mainCavas->renderMode == engine::RenderMode::ScreenSpaceOverlay;
    const engine::Camera* conversion = overlay ? nullptr : _mCamera.get();
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        UIElementParent, engine::Vector2(screen.x, screen.y), conversion, anchorPos);
}

engine::Vector2 TransformFollowerManager::GetAnchorPos(const engine::RectTransform& UIElementParent,
                                                       const engine::Vector3& position) {
    engine::Vector2 local;
    return TryGetAnchorPos(UIElementParent, position, local) ? local : engine::Vector2::zero;
}

engine::Vector3 TransformFollowerManager::GetWorldPos(const engine::RectTransform& UIElementParent,
                                                      const engine::Vector3& position) {
    // When the conversion fails this is (0, 0), and the result is the parent's own position.
    const engine::Vector2 local = GetAnchorPos(UIElementParent, position);
    return UIElementParent.transform().position() + engine::Vector3(local.x, local.y, 0.f);
}

}  // namespace HjExtension::GUI
