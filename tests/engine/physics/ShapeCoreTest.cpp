/*
 * Checks ShapeCore's quick touch test against Bullet's GJK/EPA solver. Random shapes are put in
 * random poses, reduced to cores by ShapeCore::Of and passed to ShapeCore::Touch, which may
 * decline to answer. Each answer it does give must equal what SolverTouch works out for the same
 * two collision objects. A second test pins down which shapes have a core at all.
 */
#include "engine/physics/ShapeCore.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

using engine::detail::ShapeCore;

// Passed to the shortcut and used by SolverTouch alike, so both give grazing pairs the same slack.
constexpr float kTolerance = 1e-4f;

// The solver's verdict the shortcut must agree with: core distance against the margins.
bool SolverTouch(const btCollisionObject& a, const btCollisionObject& b) {
    const auto* shapeA = static_cast<const btConvexShape*>(a.getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b.getCollisionShape());
    btGjkEpaSolver2::sResults result;
    // Distance works on the shapes without their margins and returns true only when those cores
    // are apart. With cores 0.07 apart and margins of 0.04 each, 0.07 - 0.08 is negative, so the
    // shapes touch.
    if (btGjkEpaSolver2::Distance(shapeA, a.getWorldTransform(), shapeB, b.getWorldTransform(),
                                  btVector3(1.f, 0.f, 0.f), result)) {
        return result.distance - shapeA->getMargin() - shapeB->getMargin() <= kTolerance;
    }
    // Overlapping cores make Distance return false, as does a solver failure; only the status
    // tells the two apart, and a failure counts as not touching.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

// Kinds 4 and 5 are both boxes and differ only in margin. A collision object keeps just a raw
// pointer to its shape, so the caller must hold the returned owner for as long as the object is
// used.
std::unique_ptr<btConvexShape> MakeShape(int kind, std::mt19937& random) {
    std::uniform_real_distribution<float> size(0.02f, 2.f);
    switch (kind) {
        case 0:
            return std::make_unique<btSphereShape>(size(random));
        case 1:
            return std::make_unique<btCapsuleShape>(size(random) * 0.5f, size(random));
        case 2:
            return std::make_unique<btCapsuleShapeX>(size(random) * 0.5f, size(random));
        case 3:
            return std::make_unique<btCapsuleShapeZ>(size(random) * 0.5f, size(random));
        default: {
            auto box = std::make_unique<btBoxShape>(btVector3(size(random), size(random), size(random)));
            if (kind == 5) box->setMargin(0.005f);  // thin boxes get thin margins
            return box;
        }
    }
}

btTransform RandomPose(std::mt19937& random, float spread) {
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    btQuaternion turn(unit(random), unit(random), unit(random), unit(random));
    // A quaternion of almost no length cannot be normalised reliably, so it is replaced by no
    // rotation.
    if (turn.length2() < 1e-4f) turn = btQuaternion::getIdentity();
    return btTransform(turn.normalized(), btVector3(unit(random), unit(random), unit(random)) * spread);
}

// Every kind of pair, turned and placed at random from deep inside each other to well apart: wherever
// the shortcut gives an answer it is the solver's, and it gives one for most pairs.
TEST(ShapeCore, AgreesWithTheSolverWhereverItDecides) {
    // A fixed seed makes a failure repeatable with the same toolchain; the standard does not fix
    // the numbers the distributions draw from it.
    std::mt19937 random(20261228);
    int decided = 0, total = 0;
    for (int kindA = 0; kindA < 6; ++kindA) {
        for (int kindB = 0; kindB < 6; ++kindB) {
            for (const float spread : {0.3f, 1.5f, 4.f}) {
                for (int i = 0; i < 150; ++i) {
                    auto shapeA = MakeShape(kindA, random);
                    auto shapeB = MakeShape(kindB, random);
                    btCollisionObject a, b;
                    a.setCollisionShape(shapeA.get());
                    b.setCollisionShape(shapeB.get());
                    a.setWorldTransform(RandomPose(random, spread));
                    b.setWorldTransform(RandomPose(random, spread));
                    const auto coreA = ShapeCore::Of(a), coreB = ShapeCore::Of(b);
                    ASSERT_TRUE(coreA && coreB);
                    ++total;
                    const auto plain = ShapeCore::Touch(*coreA, *coreB, kTolerance);
                    // Tests whether there is an answer, not what it is: a decided "not touching"
                    // still goes on to the comparison.
                    if (!plain) continue;
                    ++decided;
                    ASSERT_EQ(*plain, SolverTouch(a, b))
                        << "kinds " << kindA << " and " << kindB << ", pair " << i;
                }
            }
        }
    }
    // Without this, a shortcut that never decided would pass. The loops make 6 * 6 * 3 * 150 =
    // 16200 pairs, so more than 12150 must be decided.
    EXPECT_GT(decided, total * 3 / 4);
}

// Boxes, spheres and capsules have cores; other shapes are left to the solver.
TEST(ShapeCore, KnowsOnlyBoxesSpheresAndCapsules) {
    btCylinderShape cylinder(btVector3(1.f, 1.f, 1.f));
    btSphereShape sphere(1.f);
    btCollisionObject object;
    object.setCollisionShape(&cylinder);
    EXPECT_FALSE(ShapeCore::Of(object));
    // The same object is reused, so the result has to follow the shape it holds now.
    object.setCollisionShape(&sphere);
    EXPECT_TRUE(ShapeCore::Of(object));
}

}  // namespace
