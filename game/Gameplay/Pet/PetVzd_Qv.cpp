/*
 * Eases a pet body towards its follow point by a share of the remaining gap each frame. Init
 * places it on the point, and Update then moves and turns it, switching the animation when the gap
 * crosses one unit. Without a point the body stays where it is.
 */
#include "game/Gameplay/Pet/PetVzd_Qv.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

void PetVzd_Qv::Start() {
    RecyclableObject::Start();
    // Replaces the default from the header, so pets turn at slightly different rates.
    rotationSpeed = engine::Random::Range(4.f, 6.f);
}

void PetVzd_Qv::Init(engine::Transform* point) {
    followPoint = point;
    if (point) transform().SetPositionAndRotation(point->position(), point->rotation());
}

void PetVzd_Qv::Update() {
    const engine::Transform* point = followPoint.get();
    if (!point) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();
    const engine::Vector3 position = self.position();
    // At speed 1.5 and a 0.02 s frame this is 0.03, or 3% of the gap. The clamp keeps a long frame
    // from overshooting the point.
    const float t = engine::Mathf::Clamp01(dt * speed);
    self.SetPosition(position + (point->position() - position) * t);
    self.SetRotation(engine::Quaternion::Lerp(self.rotation(), point->rotation(), dt * rotationSpeed));
    const bool moving = engine::Vector3::Distance(self.position(), point->position()) > 1.f;
    // Play and Stop are called only when the state flips, not on each frame.
    if (moving == isMoving) return;
    isMoving = moving;
    if (!animation) return;
    if (moving) {
        animation->Play();
    } else {
        animation->Stop();
    }
}

}  // namespace game
