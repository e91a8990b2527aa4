/*
 * Brings an object to a target in one of two ways. BeCollect starts IEJump, which steps towards
 * the target's current position each frame and ends in Land with its sound, effect and callback.
 * MoveTo hands a fixed point to a tween and does not pass through Land, so it plays neither sound
 * nor effect.
 */
#include "variant/Scripts/InGame/Map/JumpObject_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace variant {

using engine::Vector3;

namespace {
constexpr float kLandDistance = 0.5f;
}

void JumpObject_Qv::BeCollect(engine::Transform& target, std::function<void()> finish) {
    StartCoroutine(IEJump(engine::Ref<engine::Transform>(&target), std::move(finish)));
}

engine::Routine JumpObject_Qv::IEJump(engine::Ref<engine::Transform> target, std::function<void()> finish) {
    bool completeJump = false;
    float force = jumpForce;
    float speed = startSpeed;
    // The target is tested on each pass because it can be destroyed between frames. The distance
    // includes height, so an object right above its target keeps falling until it is close.
    while (target && Vector3::Distance(transform().position(), target->position()) > kLandDistance) {
        const float dt = engine::Time::deltaTime();
        const Vector3 from = transform().position();
        Vector3 p = Vector3::MoveTowards(from, target->position(), speed * dt);
        // The arc owns the height until it has fallen below the target; from then on the straight
        // approach brings it down (or up) the rest of the way.
        if (!completeJump) {
            // With the default values the rise ends after 8 / 20 = 0.4 s, about 1.6 units up.
            p.y = from.y + force * dt;
            // Without the test for a falling force, an object that starts below its target would
            // give up the arc on its first frame.
            if (force < 0.f && p.y < target->position().y) completeJump = true;
        }
        force -= gravity * dt;
        // By default the speed climbs from 5 to its cap of 20 in 1.5 s.
        speed = std::min(speed + acceleration * dt, maxSpeed);
        transform().SetPosition(p);
        co_await engine::NextFrame();
    }
    if (!target) engine::Debug::LogFormat("[JumpObject] '{}' lost its target; it lands where it is", name());
    Land(finish);
}

void JumpObject_Qv::Land(const std::function<void()>& finish) {
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(collectSound);
    if (recycleEffect)
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(recycleEffect,
                                                                           transform().position());
    if (finish) finish();
}

void JumpObject_Qv::MoveTo(Vector3 point, float time, float delay, std::function<void()> finish) {
    engine::Tweens::Move(transform(), point, time)
        .SetEase(engine::Ease::Linear)
        .OnComplete([delay, finish = std::move(finish)] {
            engine::Tweens::DelayedCall(delay, [finish] {
                if (finish) finish();
            });
        });
}

}  // namespace variant
