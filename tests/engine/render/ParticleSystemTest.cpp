/*
 * Checks the life cycle of a particle system by stepping time in 0.1 s steps and reading its state
 * flags and clock. A plain stop ends emission at once, but the system counts as playing until its
 * last particles die; clearing them ends it immediately. Play, Stop and Pause pass down to child
 * systems unless the caller opts out. Each system is configured while its object is inactive,
 * because activation is what triggers playOnAwake.
 */
#include "engine/render/ParticleSystem.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystems : public testsupport::EngineTest {
protected:
    static constexpr float kStep = 0.1f;

    // A system set up before its object wakes, as a template would build it.
    ParticleSystem& Make(const char* name, const std::function<void(ParticleSystem&)>& setUp = {},
                         Transform* parent = nullptr) {
        // The object is switched off before the component is added, so the component wakes at
        // SetActive(true), after setUp has run. A playOnAwake set any later would miss that
        // moment.
        GameObject& go = GameObject::Create(name);
        go.SetActive(false);
        if (parent) go.transform().SetParent(parent);
        auto& ps = go.AddComponent<ParticleSystem>();
        // Turned off before setUp runs, so tests start systems by hand unless their setUp turns it
        // on again.
        ps.playOnAwake = false;
        if (setUp) setUp(ps);
        go.SetActive(true);
        return ps;
    }
    // Emission lasts 1 s and particles live 0.5 s, so the last one is gone by about 1.5 s. The
    // timing tests build on these numbers.
    static void OneShot(ParticleSystem& ps) {
        ps.looping = false;
        ps.duration = 1.f;
        ps.startLifetime = 0.5f;
    }
    void Seconds(double s) { StepSeconds(s, kStep); }
};

// The checkpoints are 0.9, 1.1, 1.4 and 1.6 s: emitting, fading, still fading, then stopped. They
// stay clear of 1.0 and 1.5 s, where rounding of the 0.1 s steps could decide the result.
TEST_F(ParticleSystems, OneShotStopsEmittingAtItsDurationAndStopsOnceItsParticlesDie) {
    ParticleSystem& ps = Make("Burst", OneShot);
    ps.Play();
    Seconds(0.9);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_NEAR(ps.time(), 0.9f, 1e-4f);
    Seconds(0.2);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "the last particles still fade";
    Seconds(0.3);
    EXPECT_TRUE(ps.isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystems, RunsOnTheScaledClock) {
    ParticleSystem& ps = Make("Burst", OneShot);
    ps.Play();
    Time::SetTimeScale(0.f);
    Seconds(5.0);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_FLOAT_EQ(ps.time(), 0.f);
    Time::SetTimeScale(2.f);
    Seconds(0.8);  // 1.6 s of scaled time
    // A one-shot is over after 1.0 + 0.5 s, and 1.6 s is past that.
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystems, LoopingSystemEmitsUntilStoppedAndWrapsItsTime) {
    ParticleSystem& ps = Make("Smoke", [](ParticleSystem& p) { p.duration = 1.f; });
    ps.Play();
    Seconds(2.5);
    EXPECT_TRUE(ps.isEmitting());
    // After 2.5 s in cycles of 1 s, two full cycles are dropped and 0.5 s remains. Looping is left
    // at its default, which has to be on here.
    EXPECT_NEAR(ps.time(), 0.5f, 1e-3f);
}

TEST_F(ParticleSystems, EmissionOffLeavesNothingToFade) {
    ParticleSystem& ps = Make("Empty", [](ParticleSystem& p) {
        OneShot(p);
        p.emissionEnabled = false;
    });
    ps.Play();
    // With particles the system would fade until about 1.5 s; without them it is already stopped
    // at 1.1 s.
    Seconds(1.1);
    EXPECT_TRUE(ps.isStopped()) << "no particle was emitted, so it ends with its duration";
}

struct StopCase {
    const char* label;
    ParticleSystem::StopBehavior behavior;
    // The value of isPlaying right after Stop, before another step has run.
    bool playingAfter;
};
class ParticleStop : public ParticleSystems, public testing::WithParamInterface<StopCase> {};
TEST_P(ParticleStop, StopsEmittingAndClearsOnlyWhenAsked) {
    const StopCase& c = GetParam();
    ParticleSystem& ps = Make("Fx", [](ParticleSystem& p) { p.startLifetime = 1.f; });
    ps.Play();
    Seconds(0.5);
    ps.Stop(true, c.behavior);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.isPlaying(), c.playingAfter);
    // One full lifetime after the stop, the fading case has ended as well.
    Seconds(1.0);
    EXPECT_TRUE(ps.isStopped());
}
// The label becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleStop,
                         testing::Values(StopCase{"Fade", ParticleSystem::StopBehavior::StopEmitting, true},
                                         StopCase{"Clear", ParticleSystem::StopBehavior::StopEmittingAndClear,
                                                  false}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(ParticleSystems, ClearEndsAFadeAtOnce) {
    ParticleSystem& ps = Make("Fx");
    ps.Play();
    Seconds(0.5);
    ps.Stop();
    // Makes sure a fade is really under way; otherwise Clear would have nothing to end.
    ASSERT_TRUE(ps.isPlaying());
    ps.Clear();
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystems, StopDuringTheStartDelayEndsAtOnce) {
    ParticleSystem& ps = Make("Late", [](ParticleSystem& p) { p.startDelay = 1.f; });
    ps.Play();
    Seconds(0.5);
    // The clock stays at 0 during the delay, so the default Stop finds no particles to wait for.
    EXPECT_FLOAT_EQ(ps.time(), 0.f);
    ps.Stop();
    EXPECT_TRUE(ps.isStopped()) << "nothing was emitted yet";
}

TEST_F(ParticleSystems, PauseHoldsTheTimeAndPlayResumesIt) {
    ParticleSystem& ps = Make("Burst", OneShot);
    ps.Play();
    Seconds(0.5);
    ps.Pause();
    EXPECT_TRUE(ps.isPaused());
    EXPECT_FALSE(ps.isPlaying());
    Seconds(3.0);
    ps.Play();
    EXPECT_TRUE(ps.isEmitting());
    Seconds(0.3);
    // The 3 s of pause add nothing: 0.5 s before it plus 0.3 s after it gives 0.8 s.
    EXPECT_NEAR(ps.time(), 0.8f, 1e-3f);
}

TEST_F(ParticleSystems, PlayOnAFadingSystemStartsANewCycle) {
    ParticleSystem& ps = Make("Burst", OneShot);
    ps.Play();
    // At 1.2 s emission has ended but particles live until about 1.5 s, so Play arrives in the
    // middle of the fade.
    Seconds(1.2);
    ASSERT_FALSE(ps.isEmitting());
    ps.Play();
    EXPECT_TRUE(ps.isEmitting());
    Seconds(0.5);
    // The clock counts from the second Play, not from the first.
    EXPECT_NEAR(ps.time(), 0.5f, 1e-3f);
}

TEST_F(ParticleSystems, ChildrenFollowUnlessTheCallIsForTheParentAlone) {
    ParticleSystem& parent = Make("Parent");
    ParticleSystem& child = Make("Child", {}, &parent.transform());
    ParticleSystem& hidden = Make("Hidden", {}, &parent.transform());
    hidden.gameObject().SetActive(false);
    parent.Play();
    EXPECT_TRUE(child.isEmitting());
    EXPECT_TRUE(hidden.isEmitting()) << "an inactive child takes the call too";
    // Passing false keeps the stop to the parent, so the child goes on emitting.
    parent.Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent.isStopped());
    EXPECT_TRUE(child.isEmitting());
    // The parent is already stopped here, yet it still hands the pause on to its children.
    parent.Pause();
    EXPECT_TRUE(child.isPaused());
    parent.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.isStopped());
    EXPECT_TRUE(hidden.isStopped());
}

TEST_F(ParticleSystems, DeactivationClearsAndPlayOnAwakeReplaysOnActivation) {
    ParticleSystem& awake = Make("Awake", [](ParticleSystem& p) { p.playOnAwake = true; });
    ParticleSystem& manual = Make("Manual");
    EXPECT_TRUE(awake.isEmitting());
    EXPECT_TRUE(manual.isStopped());
    manual.Play();
    Seconds(0.5);
    // Deactivation skips the fade. The system was playing when it was switched off, but without
    // playOnAwake it does not resume when switched on again.
    manual.gameObject().SetActive(false);
    awake.gameObject().SetActive(false);
    EXPECT_TRUE(manual.isStopped());
    EXPECT_TRUE(awake.isStopped());
    manual.gameObject().SetActive(true);
    awake.gameObject().SetActive(true);
    EXPECT_TRUE(manual.isStopped());
    EXPECT_TRUE(awake.isEmitting());
}

}  // namespace
