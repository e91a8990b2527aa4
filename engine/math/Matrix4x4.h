#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 float matrix, stored column-major and applied to column vectors: M * v, so A * B applies B first.
//
// Projections map a left-handed view space in which the camera sits at the origin looking down +z, +y up,
// +x right, to OpenGL-style clip space: after the w divide x, y and z all lie in [-1, 1], with z = -1 at the
// near plane and +1 at the far plane. Screen x grows to the right and y upwards, so a viewport mapping is
// ((ndc + 1) / 2) * size with no flip. The view matrix (world to camera) is the inverse of the camera's
// local-to-world matrix, e.g. LookAt(eye, target, up).inverse().
struct Matrix4x4 {
    // values[col * 4 + row].
    float values[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : values{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                 column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr float m(int row, int col) const { return values[col * 4 + row]; }
    constexpr float& m(int row, int col) { return values[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m(row, col); }
    constexpr float& operator()(int row, int col) { return m(row, col); }
    // Column-major flat index, 0..15.
    constexpr float operator[](int index) const { return values[index]; }
    constexpr float& operator[](int index) { return values[index]; }

    constexpr Vector4 GetColumn(int col) const { return {m(0, col), m(1, col), m(2, col), m(3, col)}; }
    constexpr Vector4 GetRow(int row) const { return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)}; }
    constexpr void SetColumn(int col, Vector4 v) {
        m(0, col) = v.x;
        m(1, col) = v.y;
        m(2, col) = v.z;
        m(3, col) = v.w;
    }
    constexpr void SetRow(int row, Vector4 v) {
        m(row, 0) = v.x;
        m(row, 1) = v.y;
        m(row, 2) = v.z;
        m(row, 3) = v.w;
    }
    // The translation column.
    constexpr Vector3 GetPosition() const { return {m(0, 3), m(1, 3), m(2, 3)}; }

    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
    void SetTRS(Vector3 pos, Quaternion q, Vector3 s) { *this = TRS(pos, q, s); }
    // fov is the full vertical angle in degrees; aspect is width / height. See the class comment for the
    // clip convention.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Local-to-world of an object at from whose +z faces to (its +y as close to up as possible).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // The zero matrix when singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // The rotation of the upper 3x3, assuming it holds rotation and positive scale only.
    Quaternion rotation() const;
    // The column lengths of the upper 3x3, with the sign of the determinant on x.
    Vector3 lossyScale() const;

    // Full projective transform, divided by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Upper 3x3 only: no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    // Exact, element by element.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {0.f, 0.f, 0.f, 1.f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace engine
