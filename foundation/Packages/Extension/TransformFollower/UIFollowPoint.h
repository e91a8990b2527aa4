/*
 * Ties a follower UI element to the object this component sits on. Follower() spawns it on demand
 * through TransformFollowerManager, using this transform as the target, and RespawnFollower
 * replaces one that exists. Replaced followers go back to the pool, while the one still held when
 * this component is destroyed is destroyed too. Derived classes set up a new follower in
 * OnSpawnFollower.
 */
#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tween.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerManager.h"

namespace HjExtension::GUI {

// The world side of a world-anchored element: owns at most one follower, shown and hidden with this
// object and destroyed with it.
template <typename T>
class UIFollowPoint : public engine::Component {
public:
    engine::Prefab followerTemplate;
    engine::Tween destroyTween;
    engine::Ref<T> spawnedFollower;

    // The current follower, spawned first when there is none.
    T* Follower() {
        if (!spawnedFollower) RespawnFollower();
        // Still null when there is no manager or the spawn gave nothing, so callers have to check.
        return spawnedFollower.get();
    }
    void RespawnFollower() {
        destroyTween.Kill();
        // The old follower goes before the manager is looked up; without a manager the point ends
        // up with none.
        DestroyFollower();
        TransformFollowerManager* manager = TransformFollowerManager::Ins();
        if (!manager) {
            if (!warnedNoManager) {
                warnedNoManager = true;
                engine::Debug::LogError("[UIFollowPoint] " + gameObject().name() +
                                        ": no TransformFollowerManager in the scene, so no follower");
            }
            return;
        }
        T* follower = manager->template SpawnControlPositionUI<T>(followerTemplate, transform());
        spawnedFollower = follower;
        // Runs after spawnedFollower is set, so an override that calls Follower() gets this one
        // and does not spawn again.
        if (follower) OnSpawnFollower(*follower);
    }
    void DestroyFollower() {
        if (T* follower = spawnedFollower.get()) follower->Recycle();
        // Without the reset, this point would go on showing, hiding and finally destroying a
        // follower it has given back to the pool.
        spawnedFollower.reset();
    }

protected:
    virtual void OnSpawnFollower(T& /*follower*/) {}

    void OnEnable() override {
        if (spawnedFollower) spawnedFollower->gameObject().SetActive(true);
    }
    void OnDisable() override {
        if (spawnedFollower) spawnedFollower->gameObject().SetActive(false);
    }
    void OnDestroy() override {
        if (spawnedFollower) engine::Destroy(spawnedFollower->gameObject());
    }

private:
    // Stays true once set, so repeated Follower() calls log the missing manager one time per
    // point.
    bool warnedNoManager = false;
};

}  // namespace HjExtension::GUI
