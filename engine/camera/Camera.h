#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A view of the world: its pose is its transform's (scale ignored), looking along +z. Screen points are
// pixels from the bottom-left corner, with z the distance in front of the camera along its forward axis;
// viewport points are the same in [0, 1].
class Camera : public Component {
public:
    float fieldOfView = 60.f;  // full vertical angle, degrees
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    // The layers it draws, one bit a layer.
    int cullingMask = ~0;
    // Set: the camera draws into it, at its size, instead of the screen.
    RenderTexturePtr targetTexture;

    // The enabled, active camera tagged "MainCamera", or null.
    static Camera* main();

    // Draws once into targetTexture: the active renderers on the culling mask's layers, in creation
    // order, each by its hierarchy path, and their pixels where a render backend exists. Nothing without
    // a target (the screen is drawn by whoever shows it).
    void Render();

    // The target's size, else the device's screen unless set here.
    int pixelWidth() const;
    int pixelHeight() const;
    void SetPixelSize(int width, int height);
    void UseDeviceScreen() { customPixelSize = false; }
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // z of the input is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    Vector3 ViewportToCameraSpace(const Vector3& viewport) const;
    int width = 0;
    int height = 0;
    bool customPixelSize = false;
};

}  // namespace engine
