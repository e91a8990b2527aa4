/*
 * Supplies by-value arithmetic and geometry on pairs of floats. The compound operators and the
 * interpolation, distance and angle helpers are built on the plain operators, Dot and
 * sqrMagnitude, and comparisons of length are made on squares so that a root is taken only when
 * needed. Helpers that divide by a length first deal with the zero case. The values hold no shared
 * state; only SmoothDamp carries something from call to call, through its velocity argument.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// A 2D point or direction. Conversions to and from Vector3 live in Vector3.h (a converting constructor and
// a conversion operator on Vector3), so this header stands alone.
struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared here, because a constexpr object of this type needs the complete struct; the
    // definitions follow below it.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // 0 is x, 1 is y; any other index is a programming error.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the vector is too short to have a reliable direction.
    Vector2 normalized() const {
        const float mag = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). The zero vector stands for "no direction", so
        // callers can test for it.
        return mag > 1e-5f ? Vector2{x / mag, y / mag} : Vector2{};
    }
    void Normalize() { *this = normalized(); }
    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Component by component; the scalar product is Dot.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    // Approximate: equal when closer than 1e-5.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        // The limit is 1e-5 squared, which avoids the root. Equality of this kind does not chain:
        // points at 0, 0.8e-5 and 1.6e-5 on one axis match their neighbours, but the two ends
        // differ.
        return (a - b).sqrMagnitude() < 9.99999944e-11f;
    }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // A t outside [0, 1] stops at a or b.
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // Extrapolates freely: from 0 to 10, t = 1.5 gives 15.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 to = target - current;
        const float sqDist = to.sqrMagnitude();
        // The zero-distance test comes first so that a negative step cannot reach the division
        // below with no direction. The sign check is needed because squaring would make a step of
        // -5 look like 5.
        if (sqDist == 0.f || (maxDistanceDelta >= 0.f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) to (3, 4) with step 2 this gives (1.2, 1.6). A negative step moves away from
        // the target.
        return current + to / std::sqrt(sqDist) * maxDistanceDelta;
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (near) zero. atan2 rather than acos keeps
    // small angles exact.
    static float Angle(Vector2 from, Vector2 to) {
        // This is the product of both squared lengths, so two vectors of length 1e-8 (product
        // 1e-32) count as having no angle.
        if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) return 0.f;
        // The cross and dot products are both scaled by the two lengths, which cancel inside
        // atan2, so neither input has to be normalized.
        return std::atan2(Mathf::Abs(from.x * to.y - from.y * to.x), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Positive when turning from `from` to `to` goes from +x towards +y.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // From (1, 0) to (0, 1) the cross product is 1, giving +90; swapping the arguments gives
        // -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        // (6, 8) with a limit of 5 becomes (3, 4). A zero vector never gets to the division, since
        // 0 is not greater than a square.
        if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
        return v;
    }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    // The vector turned 90 degrees from +x towards +y.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        // Expects a unit normal: (1, -1) against (0, 1) has dot -1 and gives (1, 1). A longer
        // normal would scale the correction by its squared length.
        return inDirection - 2.f * Dot(inNormal, inDirection) * inNormal;
    }
    // currentVelocity is read and written, so the caller keeps one per animated value and passes
    // it back on the next call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

inline constexpr Vector2 Vector2::zero{0.f, 0.f};
inline constexpr Vector2 Vector2::one{1.f, 1.f};
inline constexpr Vector2 Vector2::up{0.f, 1.f};
inline constexpr Vector2 Vector2::down{0.f, -1.f};
inline constexpr Vector2 Vector2::left{-1.f, 0.f};
inline constexpr Vector2 Vector2::right{1.f, 0.f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace engine
