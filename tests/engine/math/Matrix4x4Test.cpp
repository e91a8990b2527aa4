/*
 * Checks 4x4 matrices: building from position, rotation and scale, inversion, element layout,
 * projection and the camera matrix. Expected points come from quaternion and vector math where
 * possible, so the matrix code is measured against a separate path. Vectors are columns, so in a
 * product the rightmost factor acts first. Projections are checked after the divide by w that
 * MultiplyPoint makes.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathTestSupport.h"

namespace engine {
namespace {

// Stops at the first element that is off and names its row and column, which tells a wrong
// translation, in column 3, from a wrong rotation.
testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                    float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (std::fabs(actual.m(row, col) - expected.m(row, col)) > tolerance) {
                return testing::AssertionFailure()
                       << "element (" << row << ", " << col << ") is " << actual.m(row, col) << ", expected "
                       << expected.m(row, col);
            }
        }
    }
    return testing::AssertionSuccess();
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

class Matrix4x4Trs : public testing::TestWithParam<TrsCase> {};

TEST_P(Matrix4x4Trs, InverseUndoesIt) {
    const TrsCase& c = GetParam();
    const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    // Both orders are tried, so the inverse must work from either side.
    EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity));
    EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity));
    // Rotation and translation leave volume alone, so the determinant is the product of the
    // scales: 2 * 3 * 0.5 = 3, and -1 for the mirrored case.
    EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
}

TEST_P(Matrix4x4Trs, ScalesThenRotatesThenTranslates) {
    const TrsCase& c = GetParam();
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    const Vector3 p{0.5f, -2, 3};
    const Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
    // A direction has no position, so the translation must drop out here.
    EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p)));
    EXPECT_TRUE(
        NearMatrix(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale)));
}

// The third case mixes uneven scale with all three angles, where a wrong order of the factors
// shows. The last one mirrors x, which turns the determinant negative.
INSTANTIATE_TEST_SUITE_P(Cases, Matrix4x4Trs,
                         testing::Values(TrsCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                         TrsCase{{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
                                         TrsCase{{-4, 0.5f, 10}, {30, 45, 60}, {2, 3, 0.5f}},
                                         TrsCase{{0, 0, 0}, {-80, 200, 15}, {-1, 1, 1}}));

TEST(Matrix4x4, RotateMatchesQuaternionRotation) {
    const Quaternion rotations[] = {Quaternion::Euler(0, 90, 0), Quaternion::Euler(90, 0, 0),
                                    Quaternion::Euler(12, -70, 133), Quaternion::AngleAxis(200, {1, 1, -1})};
    for (const Quaternion& q : rotations) {
        const Vector3 v{1, -2, 0.25f};
        EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyPoint(v), q * v));
        // The way back to a quaternion may yield q or -q, so the rotations are compared and not
        // the components.
        EXPECT_TRUE(SameRotation(Matrix4x4::Rotate(q).rotation(), q));
    }
}

TEST(Matrix4x4, LayoutIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({5, 6, 7});
    EXPECT_EQ(t.m(0, 3), 5.f);
    EXPECT_EQ(t(1, 3), 6.f);
    // The flat index is column * 4 + row, so row 2 of column 3 is 3 * 4 + 2 = 14.
    EXPECT_EQ(t[14], 7.f);
    EXPECT_EQ(t.GetColumn(3), Vector4(5, 6, 7, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 5));
    EXPECT_EQ(t.GetPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(t.transpose().GetRow(3), Vector4(5, 6, 7, 1));
    Matrix4x4 m = Matrix4x4::identity;
    m.SetColumn(1, {1, 2, 3, 4});
    EXPECT_EQ(m.m(2, 1), 3.f);
    // Row 3 takes the last entry of the new column, 4, at position 1; the rest is still identity.
    EXPECT_EQ(m.GetRow(3), Vector4(0, 4, 0, 1));
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
}

TEST(Matrix4x4, SingularInverseIsZero) {
    // Flattening y gives a determinant of 0, so no inverse exists and the zero matrix stands for
    // that.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.f);
    // The mirrored axis keeps its sign when the scale is read back.
    EXPECT_FLOAT_EQ(Matrix4x4::TRS({}, Quaternion::identity, {-2, 3, 4}).lossyScale().x, -2.f);
}

TEST(Matrix4x4Perspective, MapsTheFrustumToClipSpace) {
    const float fov = 60.f, aspect = 16.f / 9.f, zNear = 0.3f, zFar = 100.f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the view height at distance 1, tan(30 degrees) = 0.577. It grows with distance: at z =
    // 10 the top edge is at 5.77 and the right edge at 5.77 * 16 / 9 = 10.26.
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // Looking down +z: near plane at -1, far plane at +1, frustum edges at +-1, +x stays right, +y up.
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zNear}), {0, 0, -1}));
    // The tolerance is ten times looser here than for the near plane.
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zFar}), {0, 0, 1}, 1e-3f));
    EXPECT_TRUE(Near(Vector2(p.MultiplyPoint({halfHeight * aspect * 10, halfHeight * 10, 10})), {1, 1}));
    EXPECT_TRUE(Near(Vector2(p.MultiplyPoint({-halfHeight * aspect * 50, 0, 50})), {-1, 0}));
    // Depth grows with distance.
    EXPECT_LT(p.MultiplyPoint({0, 0, 5}).z, p.MultiplyPoint({0, 0, 6}).z);
}

TEST(Matrix4x4Ortho, MapsTheBoxToClipSpace) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, 10}), {1, 1, 1}));
    // Depth is linear without perspective: 5.25 is halfway between 0.5 and 10 and maps to 0.
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 5.25f}), {0, 0, 0}));
}

TEST(Matrix4x4LookAt, ItsInverseIsTheViewMatrix) {
    const Vector3 eye{3, 4, -5}, target{0, 1, 2};
    // The result places the camera in the world, so it has to be inverted before it can bring
    // world points into view.
    const Matrix4x4 cameraToWorld = Matrix4x4::LookAt(eye, target, Vector3::up);
    EXPECT_TRUE(Near(cameraToWorld.GetPosition(), eye));
    const Matrix4x4 view = cameraToWorld.inverse();
    // The target sits straight ahead of the camera, on +z.
    EXPECT_TRUE(Near(view.MultiplyPoint(target), {0, 0, (target - eye).magnitude()}));
    // A point above the target is above the screen centre.
    EXPECT_GT(view.MultiplyPoint(target + Vector3::up).y, 0.f);
    // A point to the camera's right (view from behind the camera) has positive x.
    const Vector3 rightOfTarget = target + Quaternion::LookRotation(target - eye) * Vector3::right;
    EXPECT_GT(view.MultiplyPoint(rightOfTarget).x, 0.f);
}

}  // namespace
}  // namespace engine
