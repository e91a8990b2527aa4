/*
 * Covers the single togglers: showing an object, enabling colliders, running particles and
 * swapping two groups after a delay. The first three finish inside the call, so their tests check
 * the result without stepping time. The group swap waits, so its tests step just short of the due
 * time and then past it. The fixtures share one counter of finished calls.
 */
#include <gtest/gtest.h>

#include "../TogglerTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ColliderToggler_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/OnOffGroupToggler.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ParticleToggler_Qv.h"

using namespace game;

namespace {

class Togglers : public togglertest::TogglerTest {
protected:
    int finished = 0;
    BaseToggler_Qv::Finish Count() {
        return [this] { ++finished; };
    }
    engine::ParticleSystem& Effect(const char* name) {
        auto& fx = Make<engine::ParticleSystem>(name);
        // Starting from a stopped and emptied system means that a later isPlaying or isEmitting
        // must come from the toggler.
        fx.Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        return fx;
    }
};

TEST_F(Togglers, ActiveTogglerShowsItsObjectInTheStateNamedByActiveOnOpen) {
    auto& hideOnOpen = Make<ActiveToggler_Qv>("Barrier");
    hideOnOpen.activeOnOpen = false;
    // The effect sits on an object of its own, so hiding the barrier does not hide it.
    engine::ParticleSystem& fx = Effect("Poof");
    hideOnOpen.openEffect = &fx;
    hideOnOpen.Open(Count());
    EXPECT_FALSE(hideOnOpen.gameObject().activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(fx.isPlaying());
    hideOnOpen.Close(Count());
    EXPECT_TRUE(hideOnOpen.gameObject().activeSelf());
    EXPECT_EQ(finished, 2);
}

// onAfterOpen is the state expected after Open; after Close the test expects its opposite.
struct ReverseCase {
    const char* label;
    bool reverse;
    bool onAfterOpen;
};
class TogglerReverse : public Togglers, public testing::WithParamInterface<ReverseCase> {};
TEST_P(TogglerReverse, ColliderAndParticleTogglersSwitchOnWhenOpenUnlessReversed) {
    const ReverseCase& c = GetParam();
    auto& colliders = Make<ColliderToggler_Qv>("Gate");
    auto& a = Make<engine::BoxCollider>("A");
    auto& b = Make<engine::BoxCollider>("B");
    colliders.colliders = {&a, &b};
    colliders.reverse = c.reverse;
    auto& particles = Make<ParticleToggler_Qv>("Sparks");
    engine::ParticleSystem& fx = Effect("Fx");
    particles.particle = &fx;
    particles.reverse = c.reverse;

    colliders.Open(Count());
    particles.Open(Count());
    EXPECT_EQ(a.enabled(), c.onAfterOpen);
    EXPECT_EQ(b.enabled(), c.onAfterOpen);
    // Emission is what the test reads, so it does not matter whether particles already in the air
    // are cleared.
    EXPECT_EQ(fx.isEmitting(), c.onAfterOpen);
    colliders.Close(Count());
    particles.Close(Count());
    EXPECT_EQ(a.enabled(), !c.onAfterOpen);
    EXPECT_EQ(fx.isEmitting(), !c.onAfterOpen);
    // Two togglers, opened and closed once each, make four, and no frame has been stepped in
    // between.
    EXPECT_EQ(finished, 4);
}
INSTANTIATE_TEST_SUITE_P(Cases, TogglerReverse,
                         testing::Values(ReverseCase{"Plain", false, true},
                                         ReverseCase{"Reversed", true, false}),
                         [](const auto& p) { return std::string(p.param.label); });

// Starts in the closed state, with the on group hidden and the off group shown, so that an open
// changes both.
class OnOffGroup : public Togglers {
protected:
    OnOffGroupToggler& swap = Make<OnOffGroupToggler>("Swap");
    engine::GameObject& on = engine::GameObject::Create("On");
    engine::GameObject& off = engine::GameObject::Create("Off");
    engine::AudioClipPtr sound = engine::AudioClip::Create("pop", 1.f);

    OnOffGroup() {
        swap.onGroup = &on;
        swap.offGroup = &off;
        swap.timeDelay = 0.5f;
        swap.openSound = sound;
        on.SetActive(false);
    }
};

TEST_F(OnOffGroup, SwapsTheGroupsAfterItsDelayInRealTime) {
    engine::ParticleSystem& fx = Effect("Fx");
    swap.openEffect = &fx;
    engine::Time::SetTimeScale(0.f);  // a paused game still swaps
    swap.Open(Count());
    // At 0.45 s the 0.5 s delay is still running and nothing has changed, the sound included; the
    // next step ends at 0.55 s. The time scale is zero, so a delay counted in scaled time would
    // not end at all.
    StepSeconds(0.45);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_EQ(Playing(sound), 0);
    StepSeconds(0.1);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Playing(sound), 1);
    EXPECT_TRUE(fx.isPlaying());
}

TEST_F(OnOffGroup, ALaterCallDoesNotCancelAPendingOne) {
    swap.Open(Count());
    StepSeconds(0.2);
    swap.Close(Count());
    // The open is due at 0.5 s and the close, called at 0.2 s, at 0.7 s. The checks fall at 0.55
    // s, between the two, and at 0.75 s, after both.
    StepSeconds(0.35);
    EXPECT_TRUE(on.activeSelf()) << "the open has run";
    StepSeconds(0.2);
    EXPECT_FALSE(on.activeSelf()) << "then the close";
    EXPECT_TRUE(off.activeSelf());
    EXPECT_EQ(finished, 2);
}

TEST_F(OnOffGroup, MissingGroupsAreSkipped) {
    swap.offGroup = nullptr;
    swap.SetState(true);
    EXPECT_TRUE(on.activeSelf());
    engine::Destroy(on);
    // The frame lets the destruction take effect. The toggler was not told, so its next SetState
    // has to cope with a group that is gone.
    StepFrame();
    swap.SetState(false);
    EXPECT_TRUE(off.activeSelf());
}

}  // namespace
