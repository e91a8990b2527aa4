/*
 * Implements the vector operations that turn, blend or smooth. Slerp and RotateTowards treat
 * direction and length separately: both split the inputs into unit directions and lengths, pick an
 * axis, and turn the first direction with RotateAbout. Inputs too short to have a direction fall
 * back to straight-line movement.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Any unit vector perpendicular to v (v non-zero).
Vector3 AnyPerpendicular(Vector3 v) {
    // Crossing with +x works unless v lies within about 26 degrees of the x axis; +y is used then,
    // so the product never gets close to zero.
    const Vector3 other = Mathf::Abs(v.x) < 0.9f * v.magnitude() ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, other).normalized();
}

// Rotates v about the unit axis by radians (Rodrigues), in the engine's left-handed sense.
Vector3 RotateAbout(Vector3 v, Vector3 axis, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    // Turning +z about +y by 90 degrees leaves only the cross term, y x z = +x.
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.f - c));
}

}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.magnitude(), lengthB = b.magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA, dirB = b / lengthB;
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    const float dot = Mathf::Clamp(Dot(dirA, dirB), -1.f, 1.f);
    // Nearly parallel directions give a cross product too short to supply an axis.
    if (dot > 0.9999995f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    // Opposite directions have no unique plane of rotation, so one is picked.
    const Vector3 axis = dot < -0.9999995f ? AnyPerpendicular(dirA) : Cross(dirA, dirB).normalized();
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the direction turns 45 degrees and the length is 3.
    return RotateAbout(dirA, axis, std::acos(dot) * t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    const float lengthCurrent = current.magnitude(), lengthTarget = target.magnitude();
    if (lengthCurrent < 1e-6f || lengthTarget < 1e-6f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 dirCurrent = current / lengthCurrent, dirTarget = target / lengthTarget;
    const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    const float angle = Angle(dirCurrent, dirTarget);
    // Prevents overshooting, and keeps parallel vectors away from the cross product below.
    if (angle <= maxDegreesDelta || angle == 0.f) return dirTarget * length;
    const float dot = Dot(dirCurrent, dirTarget);
    const Vector3 axis =
        dot < -0.9999995f ? AnyPerpendicular(dirCurrent) : Cross(dirCurrent, dirTarget).normalized();
    return RotateAbout(dirCurrent, axis, maxDegreesDelta * Mathf::Deg2Rad) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The scalar spring of Mathf::SmoothDamp, with the speed limit on the vector's length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp: x = 1 gives 1 / 2.715 = 0.368. Its denominator is
    // at least 1 for a non-negative deltaTime.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float sqrLength = change.sqrMagnitude();
    if (sqrLength > maxChange * maxChange) change = change / std::sqrt(sqrLength) * maxChange;
    // Shortening the offset moves the working target closer, which is why the real one was saved
    // for the check below.
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the output has passed the real target, so it stops there with
    // no leftover velocity to swing it back.
    if (Dot(originalTarget - current, output - originalTarget) > 0.f) {
        output = originalTarget;
        currentVelocity = {};
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    // The normal has to be settled first, since the tangent is projected onto its plane.
    normal = normal.magnitude() > 1e-5f ? normal.normalized() : Vector3::up;
    tangent = ProjectOnPlane(tangent, normal);
    // A tangent parallel to the normal projects to almost nothing and is replaced.
    tangent = tangent.magnitude() > 1e-5f ? tangent.normalized() : AnyPerpendicular(normal);
}

}  // namespace engine
