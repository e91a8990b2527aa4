/*
 * Checks when the generator sends disasters, which kind it picks and how it counts the ones still
 * travelling. The fixture listens to the static spawn event and records the kind and start
 * position of each disaster, and the tests compare those records with the generator's public
 * counters. The player's speed value steers both the choice of kind and the prefill of the path,
 * so tests that depend on it set it before stepping. Generators are built with short paths, odd
 * speeds or a cap of zero to single out one source of spawns at a time.
 */
#include "game/Wave/DisasterGenerator_Qv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Wave/Wave_Qv.h"
#include "support/GameDataTest.h"

namespace {
using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector3;
using game::DisasterData_Qv;
using game::DisasterGenerator_Qv;

// A curve of weight 1 at `peak` falling to 0 one kind either side.
AnimationCurve Spike(float peak) {
    // The tangents equal the slopes of the sides, so both sides are straight. Spike(2) is 0 at 1,
    // 1 at 2 and 0 at 3, which leaves a single kind with any weight at whole-number positions.
    return AnimationCurve({Keyframe{peak - 1.f, 0.f, 1.f, 1.f}, Keyframe{peak, 1.f, 1.f, -1.f},
                           Keyframe{peak + 1.f, 0.f, -1.f, -1.f}});
}

// A generator on the real wave templates whose path runs along x from the origin, a player whose speed
// value the test sets, and a record of every disaster sent.
class Disasters : public testsupport::GameDataTest {
protected:
    Disasters() {
        content::RegisterAll();
        player = &Add<game::PlayerBrk_Qv>("Player");
        // Well under 50, where the prefill begins, so a test gets no prefill unless it raises the
        // speed.
        SetSpeed(5);
        onSpawn = DisasterGenerator_Qv::OnSpawnDisaster.Subscribe([this](game::Wave_Qv& wave) {
            // A wave without a graphic is recorded as null, which keeps both lists the same length
            // and their entries paired.
            sent.push_back(wave.graphic ? wave.graphic->CurrentWave : nullptr);
            at.push_back(wave.transform().position());
        });
    }
    void SetSpeed(int speed) {
        // Changes a copy and swaps it in, so the configuration object the player held before stays
        // as it was.
        auto config = std::make_shared<game::PlayerConfigBrk_Qv>(*player->configs);
        config->BaseMoveSpeed = speed;
        player->configs = config;
    }
    static DisasterData_Qv::Ptr Kind(int index, float speed) {
        auto kind = std::make_shared<DisasterData_Qv>();
        kind->ID = "kind" + std::to_string(index);
        kind->DisasterTemplate = engine::Prefab::Find(content::kSmallWavePrefab);
        kind->DisasterSpeed = speed;
        return kind;
    }
    // `phases` lists of `kinds` kinds each, "kind0".. in every list; the prefill stretch is `stretch`
    // long and the whole path `length`.
    DisasterGenerator_Qv& MakeGenerator(int phases, int kinds, float speed = 1.f, float stretch = 180.f,
                                        float length = 400.f) {
        // No frame is stepped in here, so callers can still change the curve, cooldown, cap and
        // phase time before the generator first runs with them.
        engine::GameObject& root = engine::GameObject::Create("Generator");
        auto& generator = root.AddComponent<DisasterGenerator_Qv>();
        generator.waveTemplate = engine::Prefab::Find(content::kWavePrefab);
        for (int p = 0; p < phases; ++p) {
            auto list = std::make_shared<game::ListDisasterData_Qv>();
            for (int i = 0; i < kinds; ++i) list->Datas.push_back(Kind(i, speed));
            generator.disasterDatas.push_back(list);
        }
        for (float x : {0.f, stretch, length}) {
            engine::GameObject& point = engine::GameObject::Create("Point");
            point.transform().SetPosition({x, 0.f, 0.f});
            generator.movePoints.emplace_back(&point.transform());
        }
        generator.spawnDistribution = Spike(0.f);
        return generator;
    }
    // An empty string covers both nothing sent and a last wave without a kind, so a comparison
    // fails cleanly instead of following a null pointer.
    std::string LastKind() const { return sent.empty() || !sent.back() ? "" : sent.back()->ID; }

    game::PlayerBrk_Qv* player = nullptr;
    std::vector<DisasterData_Qv::Ptr> sent;
    std::vector<Vector3> at;
    // The handler writes to the two vectors above. Being declared after them, the subscription is
    // destroyed before they are.
    engine::Subscription onSpawn;
};

// The kind a speed value draws; the curve weighs only the kind `peak` places past the shift.
struct SpeedCase {
    int speed;
    float peak;
    const char* kind;
};
class DisasterKindBySpeed : public Disasters, public testing::WithParamInterface<SpeedCase> {};

TEST_P(DisasterKindBySpeed, ShiftsTheCurveOneKindPerSpeedStep) {
    const SpeedCase& c = GetParam();
    SetSpeed(c.speed);
    DisasterGenerator_Qv& generator = MakeGenerator(1, 5);
    generator.spawnDistribution = Spike(c.peak);
    // The draw is random, but with at most one non-zero weight it must give the same kind each
    // time; repeating it exposes a stray weight.
    for (int i = 0; i < 20; ++i) {
        generator.SpawnGlobalProbabilityWave();
        ASSERT_EQ(LastKind(), c.kind) << "draw " << i;
    }
}
// 16 and 17, and 26 and 27, sit on either side of a step. At 27 the shift is two kinds, so a peak
// of 1 lands on kind3. At 200 the spike lies beyond the five kinds, and the zero weights fall back
// to the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisasterKindBySpeed,
    testing::Values(SpeedCase{8, 2.f, "kind0"},  // a slow player meets the first kind whatever the curve
                    SpeedCase{9, 0.f, "kind0"}, SpeedCase{16, 0.f, "kind0"}, SpeedCase{17, 0.f, "kind1"},
                    SpeedCase{26, 0.f, "kind1"}, SpeedCase{27, 0.f, "kind2"}, SpeedCase{27, 1.f, "kind3"},
                    SpeedCase{200, 0.f, "kind0"}));  // every weight 0

TEST(DisasterWeights, DrawsByWeightAndFallsBackToTheFirstOrLastEntry) {
    EXPECT_EQ(DisasterGenerator_Qv::GetRandomFromWeights({}), 0);
    EXPECT_EQ(DisasterGenerator_Qv::GetRandomFromWeights({0.f, 0.f, 0.f}), 0);
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) {
        // A draw of exactly 0 is not below entry 0's weight 0, so entry 1 takes every draw.
        ASSERT_EQ(DisasterGenerator_Qv::GetRandomFromWeights({0.f, 2.f}), 1);
        ++counts[DisasterGenerator_Qv::GetRandomFromWeights({1.f, 3.f})];
    }
    // Weights 1 and 3 give entry 0 a share of 1 / 4. Over 4000 draws the standard deviation is
    // about 0.007, so a margin of 0.03 is over four of them and chance failures are rare.
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
}

TEST_F(Disasters, KeepsFiveAliveFromItsCadenceButAPhaseChangeSendsASixth) {
    // At speed 0.5 a disaster covers barely two units during this test, so none finishes and frees
    // a place.
    DisasterGenerator_Qv& generator = MakeGenerator(2, 3, 0.5f);
    generator.spawnCooldown = 0.1f;
    generator.ChangeTime = 3.f;
    // A cadence of 0.1 s would have sent far more than five by now, so the cap is what holds the
    // number down. The phase change at 3 s is still to come.
    StepSeconds(2.5);
    EXPECT_EQ(sent.size(), 5u);
    EXPECT_EQ(generator.currentActiveCount, 5);
    EXPECT_EQ(generator.CurrentDisaster, 0);
    StepSeconds(1.0);
    EXPECT_EQ(generator.CurrentDisaster, 1);
    EXPECT_EQ(sent.size(), 6u);
    EXPECT_EQ(generator.currentActiveCount, 6);
    StepSeconds(1.0);
    EXPECT_EQ(sent.size(), 6u) << "still over the cap";
}

TEST_F(Disasters, PhasesCycleBackToTheFirstAndEachChangeSendsOne) {
    DisasterGenerator_Qv& generator = MakeGenerator(3, 3, 0.5f);
    generator.maxConcurrentWaves = 0;  // only the phase changes send
    generator.ChangeTime = 1.f;
    std::vector<int> phases;
    // The half-second offset puts the samples at 1.5, 2.5, 3.5 and 4.5 s, in the middle of a phase
    // and away from the change itself.
    StepSeconds(0.5);
    for (int i = 0; i < 4; ++i) {
        StepSeconds(1.0);
        phases.push_back(generator.CurrentDisaster);
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(Disasters, FinishedTravelsFreeTheirPlaceOnce) {
    DisasterGenerator_Qv& generator = MakeGenerator(1, 3, 400.f, 180.f, 40.f);
    generator.SpawnWorker({0.f, 0.f, 0.f}, Kind(0, 400.f));
    // The count rises inside the call, before any frame has run.
    ASSERT_EQ(generator.currentActiveCount, 1);
    StepSeconds(0.5);
    EXPECT_EQ(generator.currentActiveCount, 0);
    EXPECT_FALSE(generator.GetComponentInChildren<game::Wave_Qv>()) << "back in the pool";
    // Two sent together raise the count to 2, and both must bring it down again, even though a
    // wave has already been through the pool.
    generator.SpawnWorker({0.f, 0.f, 0.f}, Kind(0, 400.f));
    generator.SpawnWorker({0.f, 0.f, 0.f}, Kind(0, 400.f));
    StepSeconds(0.5);
    EXPECT_EQ(generator.currentActiveCount, 0) << "each travel lowers the count once; never below 0";
}

// The prefill by the player's speed at set-up: where the disasters start, and which kind.
struct PrefillCase {
    int speed;
    float stretch;
    // Start positions along x, in the order they are sent.
    std::vector<float> starts;
};
class DisasterPrefill : public Disasters, public testing::WithParamInterface<PrefillCase> {};

TEST_P(DisasterPrefill, FillsTheFirstStretchNearestFirstWithTheThirdKind) {
    SetSpeed(GetParam().speed);
    DisasterGenerator_Qv& generator = MakeGenerator(1, 3, 1.f, GetParam().stretch);
    generator.spawnCooldown = 1.f;
    // A cap of zero silences the cadence but not the prefill, so the record holds prefill
    // disasters alone.
    generator.maxConcurrentWaves = 0;
    ASSERT_TRUE(StepUntil([&] { return generator.isInitialized; }, 2.0));
    std::vector<float> starts;
    for (const Vector3& p : at) starts.push_back(p.x);
    // Pointwise compares lengths and order too, so an empty list passes only if nothing was sent.
    EXPECT_THAT(starts, testing::Pointwise(testing::FloatNear(1e-3f), GetParam().starts));
    for (const auto& kind : sent) EXPECT_EQ(kind->ID, "kind2");
}
// 49 and 50 mark the speed at which the prefill starts. The rows agree with a spacing of speed
// times cooldown that must still fit in the stretch: 100 + 50 is within 180, while 150 + 50 is
// not, so 150 is absent.
INSTANTIATE_TEST_SUITE_P(Cases, DisasterPrefill,
                         testing::Values(PrefillCase{49, 180.f, {}},
                                         PrefillCase{50, 180.f, {0.f, 50.f, 100.f}},
                                         PrefillCase{80, 100.f, {0.f}}, PrefillCase{50, 0.f, {}}));

TEST_F(Disasters, RestartingThePhaseTimerLeavesTheSetUpRunning) {
    SetSpeed(60);
    DisasterGenerator_Qv& generator = MakeGenerator(2, 3, 1.f);
    generator.maxConcurrentWaves = 0;
    StepFrame();
    ASSERT_EQ(sent.size(), 1u) << "the prefill has begun";
    // Called while the prefill is part-way through; three in the end means it was neither cut
    // short nor begun again.
    generator.StartDisaster();
    ASSERT_TRUE(StepUntil([&] { return generator.isInitialized; }, 2.0));
    EXPECT_EQ(sent.size(), 3u);
}

// Settings that would spin for ever in one frame: no prefill spacing, phases of no length.
TEST_F(Disasters, NoSpacingMeansNoPrefillAndAPhaseLastsAtLeastAFrame) {
    // Fast enough for a prefill, so the zero cooldown is the only thing that prevents it.
    SetSpeed(60);
    DisasterGenerator_Qv& generator = MakeGenerator(2, 3, 1.f);
    generator.spawnCooldown = 0.f;
    generator.ChangeTime = 0.f;
    generator.maxConcurrentWaves = 0;
    StepFrames(2);
    EXPECT_TRUE(generator.isInitialized);
    // The first phase change may or may not fall within these two frames, so the later count is
    // taken relative to this one.
    const size_t afterSetUp = sent.size();
    EXPECT_LE(afterSetUp, 1u) << "no prefill; at most the first phase change";
    StepFrames(4);
    EXPECT_EQ(sent.size() - afterSetUp, 4u) << "one phase a frame";
}

}  // namespace
