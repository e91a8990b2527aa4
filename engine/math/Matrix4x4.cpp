/*
 * Builds and applies 4x4 transforms for column vectors: translation sits in the last column, and
 * in a product the right-hand matrix acts first. The builders cover placement (Translate, Rotate,
 * Scale, TRS, LookAt) and projection (Perspective, Ortho). The inverse and the determinant share
 * one cofactor routine, while rotation() and lossyScale() read a placement back out of its
 * columns. Points go through MultiplyPoint when the matrix projects and through MultiplyPoint3x4
 * when its bottom row is 0, 0, 0, 1.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

// The 16 cofactors of a (flat, either order) and its determinant, in double for stability.
struct Cofactors {
    double c[16];
    double det;
};

// The cofactors are stored already transposed, so dividing c by det gives the inverse in the same
// layout as the input. Either layout works because the inverse of a transpose is the transpose of
// the inverse.
Cofactors ComputeCofactors(const float* f) {
    double m[16];
    for (int i = 0; i < 16; ++i) m[i] = f[i];
    Cofactors r{};
    double* inv = r.c;
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Expands along the first four elements, reusing cofactors computed above.
    r.det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = identity;
    r.m(0, 3) = v.x;
    r.m(1, 3) = v.y;
    r.m(2, 3) = v.z;
    return r;
}

// Expects a unit quaternion; nothing is normalised here. A quarter turn about y, (0, 0.7071, 0,
// 0.7071), gives yy = 1 and wy = 1, so column 2 becomes (1, 0, 0): +z turns to +x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r = identity;
    r.m(0, 0) = 1.f - (yy + zz);
    r.m(0, 1) = xy - wz;
    r.m(0, 2) = xz + wy;
    r.m(1, 0) = xy + wz;
    r.m(1, 1) = 1.f - (xx + zz);
    r.m(1, 2) = yz - wx;
    r.m(2, 0) = xz - wy;
    r.m(2, 1) = yz + wx;
    r.m(2, 2) = 1.f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 r = identity;
    r.m(0, 0) = v.x;
    r.m(1, 1) = v.y;
    r.m(2, 2) = v.z;
    return r;
}

// Equals Translate * Rotate * Scale without the two full products: scaling the columns of the
// rotation applies the scale before it, and the position goes in last, unscaled.
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r.m(row, 0) *= s.x;
        r.m(row, 1) *= s.y;
        r.m(row, 2) *= s.z;
    }
    r.m(0, 3) = pos.x;
    r.m(1, 3) = pos.y;
    r.m(2, 3) = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 90 degrees gives 1. Dividing by aspect narrows x to
    // match the viewport.
    const float f = 1.f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    // Not identity: elements left unset must be 0, above all m(3, 3), or w would differ from z.
    Matrix4x4 r;
    r.m(0, 0) = f / aspect;
    r.m(1, 1) = f;
    // Left-handed: w = +z, and z_ndc runs from -1 at zNear to +1 at zFar.
    r.m(2, 2) = (zFar + zNear) / depth;
    // With zNear = 1 and zFar = 3 the row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 /
    // 3 = 1.
    r.m(2, 3) = -2.f * zFar * zNear / depth;
    r.m(3, 2) = 1.f;
    return r;
}

// Each axis is scaled to length 2 and then centred. With left = 0 and right = 800, x is scaled by
// 0.0025 and shifted by -1, so 800 lands on 1. Opposite planes must differ, since their distance
// is the divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity;
    r.m(0, 0) = 2.f / (right - left);
    r.m(1, 1) = 2.f / (top - bottom);
    r.m(2, 2) = 2.f / (zFar - zNear);
    r.m(0, 3) = -(right + left) / (right - left);
    r.m(1, 3) = -(top + bottom) / (top - bottom);
    r.m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// Places an object at from, facing to; a view matrix is the inverse of this.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::inverse() const {
    const Cofactors cf = ComputeCofactors(values);
    // A singular matrix, or one whose determinant overflows or is NaN, yields the zero matrix
    // instead of infinities. The test for 0 is exact, so nearly singular matrices are still
    // inverted.
    if (cf.det == 0.0 || !std::isfinite(cf.det)) return zero;
    Matrix4x4 r;
    const double invDet = 1.0 / cf.det;
    for (int i = 0; i < 16; ++i) r.values[i] = static_cast<float>(cf.c[i] * invDet);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r.m(row, col) = m(col, row);
    }
    return r;
}

float Matrix4x4::determinant() const { return static_cast<float>(ComputeCofactors(values).det); }

// Exact comparison: a product that should cancel out may miss identity by a rounding error.
bool Matrix4x4::isIdentity() const { return *this == identity; }

// Columns 2 and 1 are the images of the z and y axes. Column 0 is not read, so a mirrored x axis
// does not show here; lossyScale() reports it as a sign.
Quaternion Matrix4x4::rotation() const {
    const Vector3 forward{m(0, 2), m(1, 2), m(2, 2)};
    const Vector3 up{m(0, 1), m(1, 1), m(2, 1)};
    return Quaternion::LookRotation(forward, up);
}

// Column lengths match the scale passed to TRS apart from signs; after a rotated parent with
// uneven scale there may be shear, which three numbers cannot express.
Vector3 Matrix4x4::lossyScale() const {
    const float sx = Vector3{m(0, 0), m(1, 0), m(2, 0)}.magnitude();
    const float sy = Vector3{m(0, 1), m(1, 1), m(2, 1)}.magnitude();
    const float sz = Vector3{m(0, 2), m(1, 2), m(2, 2)}.magnitude();
    const float det3 = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                       m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                       m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    // A negative determinant means mirroring, but not along which axis, so x takes the sign:
    // Scale(1, -1, 1) reads back as (-1, 1, 1).
    return {det3 < 0.f ? -sx : sx, sy, sz};
}

// Full projective transform. The resulting w must not be 0; under Perspective it equals the
// point's z.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p, 1.f};
    const float invW = 1.f / r.w;
    return {r.x * invW, r.y * invW, r.z * invW};
}

// Skips the bottom row and the divide, so it suits TRS results but not Perspective.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// Leaves out the translation, as directions have no position; scale still changes their length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

// (a * b) * v equals a * (b * v) up to rounding, so a parent's matrix belongs on the left.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k) sum += a.m(row, k) * b.m(k, col);
            r.m(row, col) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] = a.m(row, 0) * v.x + a.m(row, 1) * v.y + a.m(row, 2) * v.z + a.m(row, 3) * v.w;
    }
    return r;
}

// Element by element with no tolerance; a matrix holding NaN is unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.values[i] != b.values[i]) return false;
    }
    return true;
}

}  // namespace engine
