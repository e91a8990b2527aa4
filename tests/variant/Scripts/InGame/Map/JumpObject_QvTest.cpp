#include "variant/Scripts/InGame/Map/JumpObject_Qv.h"

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "tests/variant/VariantCharacterSupport.h"

using namespace engine;
using variant::JumpObject_Qv;

namespace {

constexpr const char* kEffectPath = "Tests/Variant/LandingEffect";

// A jumper at the origin that rises at 8 a second against a gravity of 20 (a peak of 1.6) and closes in
// from 5 a second, 10 faster each second, up to 20.
class JumpObject_QvTest : public varianttest::AudioTest {
protected:
    JumpObject_QvTest() {
        Prefab::Register(kEffectPath,
                         [](GameObject& root) { root.AddComponent<foundation::RecyclableObject>(); });
        jumper = &GameObject::Create("Coin").AddComponent<JumpObject_Qv>();
        jumper->collectSound = sound;
        jumper->recycleEffect = Prefab::Find(kEffectPath);
        target = &GameObject::Create("Target").transform();
    }
    void Jump() {
        jumper->BeCollect(*target, [this] {
            ++finished;
            landedAt = jumper->transform().position();
        });
    }
    // The spawned landing effects, where they stand.
    std::vector<Vector3> Effects() const {
        std::vector<Vector3> out;
        for (const auto* effect : FindObjectsOfType<foundation::RecyclableObject>()) {
            if (effect->name() == "LandingEffect") out.push_back(effect->transform().position());
        }
        return out;
    }
    Vector3 At() const { return jumper->transform().position(); }

    AudioClipPtr sound = Clip("coin_land");
    JumpObject_Qv* jumper = nullptr;
    Transform* target = nullptr;
    int finished = 0;
    Vector3 landedAt;
};

TEST_F(JumpObject_QvTest, StartedWithinHalfAUnitItLandsAtOnceWithoutMoving) {
    jumper->transform().SetPosition({1.f, 2.f, 3.f});
    target->SetPosition({1.3f, 2.f, 3.3f});
    Jump();
    EXPECT_EQ(finished, 1) << "inside the call, before any frame";
    EXPECT_EQ(landedAt, Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(Effects(), std::vector<Vector3>{Vector3(1.f, 2.f, 3.f)});
    StepFrame();
    EXPECT_EQ(Playing(sound), 1);
    StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(At(), Vector3(1.f, 2.f, 3.f));
}

struct ArcCase {
    const char* name;
    Vector3 target;
    float minPeak;  // the highest the object must have flown
    friend void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }
};
class JumpObjectArc : public JumpObject_QvTest, public testing::WithParamInterface<ArcCase> {};

// Level with it, the arc tops out near 1.6; above the arc's top, the straight approach climbs the rest;
// far below, it falls past the start and follows the line down.
TEST_P(JumpObjectArc, RisesThenComesDownOntoTheTargetOnce) {
    target->SetPosition(GetParam().target);
    Jump();
    float peak = 0.f;
    for (int frame = 0; frame < 600 && finished == 0; ++frame) {
        StepFrame();
        peak = std::max(peak, At().y);
    }
    ASSERT_EQ(finished, 1);
    EXPECT_GE(peak, GetParam().minPeak);
    EXPECT_LE(Vector3::Distance(landedAt, GetParam().target), 0.5f);
    EXPECT_EQ(Effects(), std::vector<Vector3>{landedAt});
    EXPECT_EQ(Playing(sound), 1);
    StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(At(), landedAt) << "it stays where it landed";
}
INSTANTIATE_TEST_SUITE_P(Cases, JumpObjectArc,
                         testing::Values(ArcCase{"Level", {10.f, 0.f, 0.f}, 1.5f},
                                         ArcCase{"AboveTheArc", {4.f, 5.f, 0.f}, 4.5f},
                                         ArcCase{"FarBelow", {6.f, -4.f, 0.f}, 1.f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(JumpObject_QvTest, FollowsAMovingTargetAndStopsWhereItIsWhenTheTargetGoes) {
    target->SetPosition({10.f, 0.f, 0.f});
    Jump();
    StepSeconds(0.2);
    target->SetPosition({0.f, 0.f, 10.f});
    ASSERT_TRUE(StepUntil([&] { return finished > 0; }, 5.0));
    EXPECT_LE(Vector3::Distance(landedAt, {0.f, 0.f, 10.f}), 0.5f);

    finished = 0;
    jumper->transform().SetPosition(Vector3::zero);
    target->SetPosition({20.f, 0.f, 0.f});
    Jump();
    StepSeconds(0.3);
    const Vector3 midway = At();
    Destroy(target->gameObject());
    StepFrames(2);  // gone at the end of the first
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(landedAt.x, midway.x, 1.f);
}

TEST_F(JumpObject_QvTest, AMoveRunsLinearlyThenFinishesAfterItsDelayInRealTime) {
    jumper->MoveTo({10.f, 0.f, 0.f}, 1.f, 0.5f, [this] { ++finished; });
    StepSeconds(0.5);
    EXPECT_NEAR(At().x, 5.f, 0.1f);
    StepSeconds(0.55);
    EXPECT_EQ(At(), Vector3(10.f, 0.f, 0.f));
    EXPECT_EQ(finished, 0);
    Time::SetTimeScale(0.f);  // the wait after the move goes on through a pause
    StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
}

}  // namespace
