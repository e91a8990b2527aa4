/*
 * Casts a ray from a screen point onto a rectangle's plane and expresses the hit in world or local
 * space. The local query builds on the world one and the containment test on the local one, so a
 * miss passes up as false and leaves the output untouched.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // A camera canvas follows its camera; place it for the camera's pose of this moment.
    if (Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>(true))
        canvas->rootCanvas().UpdatePlacement();
    // Without a camera the ray keeps the screen's x and y and starts at z -1000, ahead of overlay
    // rectangles lying near z 0.
    const Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.f))
                           : Ray(Vector3(screenPoint.x, screenPoint.y, -1000.f), Vector3::forward);
    const Transform& t = rect.transform();
    const Vector3 normal = t.rotation() * Vector3::back;
    const float facing = Vector3::Dot(ray.direction, normal);
    // Nearly parallel rays would divide by almost zero below. The sign of `facing` is not checked,
    // so the back of a rectangle is hit too.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(t.position() - ray.origin, normal) / facing;
    if (distance < 0.f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // Edges count as inside, so a point on a border shared by two rectangles is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return Vector2(s.x, s.y);
}

}  // namespace engine
