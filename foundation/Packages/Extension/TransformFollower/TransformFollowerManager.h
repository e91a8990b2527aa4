#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace HjExtension::GUI {

// The scene's bridge from world positions to the follower canvas, and the spawner of followers.
class TransformFollowerManager : public foundation::Singleton<TransformFollowerManager> {
public:
    engine::Ref<engine::RectTransform> worldFollowerParent;
    engine::Ref<engine::Canvas> mainCavas;
    // Taken from the main camera on the first conversion that finds it missing.
    engine::Ref<engine::Camera> _mCamera;

    // The point of `UIElementParent`'s local space under the world `position`; false (logged once)
    // while there is no camera to see the world with.
    bool TryGetAnchorPos(const engine::RectTransform& UIElementParent, const engine::Vector3& position,
                         engine::Vector2& anchorPos);
    // As TryGetAnchorPos; (0, 0) without a camera.
    engine::Vector2 GetAnchorPos(const engine::RectTransform& UIElementParent,
                                 const engine::Vector3& position);
    engine::Vector3 GetWorldPos(const engine::RectTransform& UIElementParent,
                                const engine::Vector3& position);

    // A follower from the pool under the follower parent, aimed at `followTarget` and already in place.
    template <typename T>
    T* SpawnControlPositionUI(const engine::Prefab& templ, engine::Transform& followTarget) {
        engine::Transform* under = worldFollowerParent ? &worldFollowerParent->transform() : nullptr;
        T* follower = foundation::PoolObjects::Ins().Spawn<T>(templ, under);
        if (!follower) return nullptr;
        follower->SetFollowTarget(followTarget);
        if (worldFollowerParent) follower->SetParent(*worldFollowerParent);
        follower->ResetTransform();
        follower->ResetPos();
        return follower;
    }

private:
    bool EnsureCamera();
    bool warnedNoCamera = false;
};

}  // namespace HjExtension::GUI
