#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"

namespace engine {

// The planar spring is the spatial one with z held at 0: adding zeros changes no length or dot product, so
// the results are the same to the bit.
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    Vector3 velocity = currentVelocity;
    const Vector2 output = Vector3::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = velocity;
    return output;
}

}  // namespace engine
