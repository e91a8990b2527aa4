/*
 * Converts points between world, viewport and screen space, and records what the camera draws into
 * its target texture. World points pass through the view and projection matrices to the viewport,
 * then scale by the pixel size; the way back goes through camera space and the pose. Both
 * directions carry the distance in front of the camera in z, which lets a converted point be
 * turned back. The pixel size also sets the aspect ratio, so changing the target or the custom
 * size alters the projection too.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() {
    // Searches anew on each call; with several matches the first one returned wins.
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width();
    return customPixelSize ? width : Device::Get().screenWidth;
}
int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height();
    return customPixelSize ? height : Device::Get().screenHeight;
}

namespace {
// "Root/Child/Object": enough to tell one drawn model from another.
std::string HierarchyPath(const Transform& t) {
    std::string path = t.gameObject().name();
    for (const Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}
}  // namespace

void Camera::Render() {
    if (!targetTexture) return;
    std::vector<std::string> drawn;
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        if (!renderer->enabled()) continue;
        const int layer = renderer->gameObject().layer();
        // The range is tested first because shifting an int by a negative or too large amount is
        // undefined. Layer 3 is drawn when bit value 8 is set.
        if (layer < 0 || layer > 31 || (cullingMask & (1 << layer)) == 0) continue;
        drawn.push_back(HierarchyPath(renderer->transform()));
    }
    targetTexture->StoreRender(std::move(drawn));
    if (RenderBackend* backend = RenderBackend::Current()) backend->RenderCamera(*this, *targetTexture);
}

void Camera::SetPixelSize(int w, int h) {
    width = w;
    height = h;
    customPixelSize = true;
}

float Camera::aspect() const {
    const int h = pixelHeight();
    // A view without height counts as square, avoiding a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale is used so that a scaled object does not stretch the view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one);
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    // With size 5 and an aspect of 2 the view spans -10 to 10 across and -5 to 5 upwards.
    const float halfW = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfW, halfW, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(local.x, local.y, local.z, 1.f);
    // In perspective w reaches zero level with the camera, so a tiny divisor replaces it.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Maps -1..1 to 0..1, so an x / w of 0.5 becomes 0.75. z is the camera-space distance, not the
    // projected depth, as ViewportToWorldPoint expects.
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    return {w > 0.f ? s.x / w : 0.f, h > 0.f ? s.y / h : 0.f, s.z};
}

Vector3 Camera::ViewportToCameraSpace(const Vector3& v) const {
    float halfH = orthographicSize;
    // In perspective the visible half height grows with distance: at 60 degrees and z = 10 it is
    // 10 * tan(30°), about 5.77. An orthographic view keeps the same size at every depth.
    if (!orthographic) halfH = v.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float halfW = halfH * aspect();
    return {(v.x * 2.f - 1.f) * halfW, (v.y * 2.f - 1.f) * halfH, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(v));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays all run parallel to forward; perspective rays fan out from the camera's
    // position through the near plane.
    if (orthographic) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace engine
