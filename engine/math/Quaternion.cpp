/*
 * Builds, converts and blends rotations stored as four floats. LookRotation assembles an
 * orthonormal basis and hands it to FromMatrix, while FromToRotation works straight from a dot and
 * a cross product. Slerp and RotateTowards both end in SlerpUnclamped, which passes nearly equal
 * inputs on to LerpUnclamped. The matrix and blending paths finish in normalized(), so a result of
 * near-zero or non-finite length becomes identity instead of spreading NaN.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Wraps degrees into [0, 360), folding the -0 and rounding-to-360 cases back to 0.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    // Narrowing can round up: -1e-9 wraps to 359.999999999 as a double, which is 360 as a float.
    if (result >= 360.f || result == 0.f) result = 0.f;
    return result;
}

// Quaternion of an orthonormal rotation matrix given by its rows (m[row][col]).
Quaternion FromMatrix(const float m[3][3]) {
    // In each branch s is four times the component that gets 0.25 * s, and the others are divided
    // by it. A positive trace means w is above 0.5; otherwise the largest diagonal entry picks the
    // largest of x, y and z, which is then at least 0.5, so the divisor stays well away from zero.
    const float trace = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    if (trace > 0.f) {
        const float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        // Half a turn about x has diagonal (1, -1, -1): s = sqrt(4) * 2 = 4 and x = 1.
        const float s = std::sqrt(1.f + m[0][0] - m[1][1] - m[2][2]) * 2.f;
        q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        const float s = std::sqrt(1.f + m[1][1] - m[0][0] - m[2][2]) * 2.f;
        q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        const float s = std::sqrt(1.f + m[2][2] - m[0][0] - m[1][1]) * 2.f;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
    }
    return q.normalized();
}

}  // namespace

// Each axis contributes its half angle: Euler(90, 0, 0) has cx = sx = 0.7071 and gives (0.7071, 0,
// 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    // Closed form of AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    const double hx = x * Mathf::Deg2Rad * 0.5, hy = y * Mathf::Deg2Rad * 0.5, hz = z * Mathf::Deg2Rad * 0.5;
    const double cx = std::cos(hx), sx = std::sin(hx);
    const double cy = std::cos(hy), sy = std::sin(hy);
    const double cz = std::cos(hz), sz = std::sin(hz);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    // For R = Ry * Rx * Rz: R12 = -sin x, (R02, R22) give y, (R10, R11) give z.
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm == 0.0) return {};
    // Dividing by the squared length gives a non-unit quaternion the same angles as its normalized
    // form.
    const double s = 2.0 / norm;
    const double r02 = s * (qx * qz + qw * qy), r22 = 1.0 - s * (qx * qx + qy * qy);
    const double r12 = s * (qy * qz - qw * qx);
    const double r10 = s * (qx * qy + qw * qz), r11 = 1.0 - s * (qx * qx + qz * qz);
    const double r00 = 1.0 - s * (qy * qy + qz * qz), r20 = s * (qx * qz - qw * qy);
    // Rounding can push the sine just past 1, where asin returns NaN.
    const double sinX = std::clamp(-r12, -1.0, 1.0);
    const double rad2deg = 180.0 / 3.14159265358979323846;
    double ex, ey, ez;
    // The four entries used for y and z all carry a factor cos x. Past this limit, about 0.06
    // degrees from a right angle, they are too close to zero for atan2 to split the two turns
    // reliably.
    if (std::abs(sinX) < 0.9999995) {
        ex = std::asin(sinX);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: y and z turn about the same axis; give it all to y.
        ex = sinX > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        // With z taken as 0 the matrix is Ry * Rx, where r00 = cos y and r20 = -sin y.
        ey = std::atan2(-r20, r00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * rad2deg), WrapDegrees(ey * rad2deg), WrapDegrees(ez * rad2deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float length = axis.magnitude();
    if (length < 1e-6f) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    // For 90 degrees about (0, 2, 0) the length 2 divides out and the result is (0, 0.7071, 0,
    // 0.7071).
    const Vector3 n = axis / length * std::sin(half);
    return {n.x, n.y, n.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float cw = Mathf::Clamp(q.w, -1.f, 1.f);
    angle = 2.f * std::acos(cw) * Mathf::Rad2Deg;
    // This is the sine of the half angle, which is also the length of the vector part, so dividing
    // by it yields a unit axis.
    const float s = std::sqrt(Mathf::Max(0.f, 1.f - cw * cw));
    // Here w is close to 1 or -1. Both mean no visible turn, so a full 360 is reported as 0 too.
    if (s < 1e-6f) {
        angle = 0.f;
        axis = Vector3::right;
        return;
    }
    axis = Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.f) return identity;
    // The operand order matters: up x forward is +x in this convention, and swapping them would
    // turn the object half round about its forward axis.
    Vector3 r = Vector3::Cross(upwards, f);
    // The test is on the squared length and upwards is not normalized, so a zero or tiny upwards
    // also ends up here.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // The columns are the images of +x, +y and +z.
    const float m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
    return FromMatrix(m);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 a = fromDirection.normalized(), b = toDirection.normalized();
    if (a.sqrMagnitude() == 0.f || b.sqrMagnitude() == 0.f) return identity;
    const float dot = Vector3::Dot(a, b);
    // Near opposite directions both the cross product and 1 + dot approach zero, leaving nothing
    // to normalize.
    if (dot < -0.999999f) {
        // Opposite: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // The first cross product vanishes when a lies along x.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        axis = axis.normalized();
        return {axis.x, axis.y, axis.z, 0.f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length 2 sin(h) cos(h) and 1 + dot is 2 cos(h)^2, h being half the
    // angle, so normalizing removes the common factor. From +z to +x this is (0, 1, 0, 1), a 90
    // degree turn about +y.
    return Quaternion{c.x, c.y, c.z, 1.f + dot}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as one rotation; the cap keeps acos in its domain.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.f);
    // Angles under roughly 0.16 degrees are reported as exactly 0, which makes RotateTowards land
    // on its target.
    return dot > 1.f - 1e-6f ? 0.f : std::acos(dot) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Below about 3.6 degrees of rotation sinTheta gets small, and the linear blend is practically
    // the same.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(dot, 1.f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.f - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Lerp arrives here without the sign flip of SlerpUnclamped, so it is done again; after that
    // flip the dot is positive and this changes nothing.
    const float sign = Dot(a, b) < 0.f ? -1.f : 1.f;
    const float ta = 1.f - t, tb = t * sign;
    return Quaternion{ta * a.x + tb * b.x, ta * a.y + tb * b.y, ta * a.z + tb * b.z, ta * a.w + tb * b.w}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // A step of 30 over an angle of 90 gives t = 1/3. A negative step gives a negative t and turns
    // away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // The isfinite test is needed because a NaN length fails the less-than comparison.
    if (length < Mathf::Epsilon || !std::isfinite(length)) return identity;
    return {x / length, y / length, z / length, w / length};
}

}  // namespace engine
