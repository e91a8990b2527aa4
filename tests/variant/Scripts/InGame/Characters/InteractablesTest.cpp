/*
 * Exercises the small parts around a character that react to something: interactables, the trigger
 * that collects them, effect switches and a sound played on an animation event. Several of them
 * act on a change and not on a state, so the tests first bring the effects into a known or
 * deliberately contradictory state and then watch whether they are touched. Trigger contacts and
 * animation events are sent by direct calls, while start-up and polled wishes need a stepped
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "tests/variant/VariantCharacterSupport.h"
#include "variant/Scripts/InGame/Characters/AnimationSoundPlayer_Qv.h"
#include "variant/Scripts/InGame/Characters/EffectGroup_Qv.h"
#include "variant/Scripts/InGame/Characters/InteractableObject_Qv.h"
#include "variant/Scripts/InGame/Characters/InteractableTrigger_Qv.h"
#include "variant/Scripts/InGame/Characters/ParticlePlayer_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

using namespace engine;
using namespace variant;

namespace {

// Records its calls so that the base class can be observed: the argument of each Init in order,
// and the number of reactions.
class Chest : public InteractableObject_Qv {
public:
    std::vector<bool> inits;
    int interactions = 0;
    void BeInteract(Player_Qv&) override { ++interactions; }
    void Init(bool startState) override { inits.push_back(startState); }
};

class InteractablesTest : public varianttest::AudioTest {
protected:
    InteractablesTest() {
        // A template with nothing but the recyclable component, so a spawned effect can be found
        // and counted by that type.
        Prefab::Register("Tests/Variant/Puff",
                         [](GameObject& root) { root.AddComponent<foundation::RecyclableObject>(); });
    }
};

TEST_F(InteractablesTest, InteractingRunsTheReactionThenEffectsSoundAndEvent) {
    auto& go = GameObject::Create("Chest");
    auto& chest = go.AddComponent<Chest>();
    auto& point = GameObject::Create("ActionPoint");
    // Away from the chest, so the position of the spawned effect tells which of the two it was
    // placed at.
    point.transform().SetPosition({3.f, 1.f, 0.f});
    chest.ActionPoint = point.transform();
    chest.effect = go.AddComponent<ParticleSystem>();
    // Automatic play is switched off and the system stopped, so that playing later can come only
    // from the interaction.
    chest.effect->playOnAwake = false;
    chest.effect->Stop();
    chest.recylableEffect = Prefab::Find("Tests/Variant/Puff");
    chest.interactSound = Clip("open");
    auto& player = GameObject::Create("Player").AddComponent<Player_Qv>();
    std::vector<Player_Qv*> heard;
    auto sub = chest.OnInteracted.Subscribe([&](Player_Qv& p) { heard.push_back(&p); });
    // Init(false) is called during the first frame and not when the component is added.
    StepFrame();
    EXPECT_EQ(chest.inits, (std::vector<bool>{false}));  // at start

    chest.Interact(player);
    EXPECT_EQ(chest.interactions, 1);
    EXPECT_TRUE(chest.effect->isPlaying());
    EXPECT_EQ(Playing(chest.interactSound), 1);
    EXPECT_EQ(heard, (std::vector<Player_Qv*>{&player}));
    const auto puffs = FindObjectsOfType<foundation::RecyclableObject>();
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0]->transform().position(), Vector3(3.f, 1.f, 0.f));
    chest.ResetStates();
    // A reset goes through Init(false) again, so the start and the reset share one path and the
    // list gains a second entry.
    EXPECT_EQ(chest.inits, (std::vector<bool>{false, false}));
}

TEST_F(InteractablesTest, ATriggerListsEachInteractableInsideOnce) {
    auto& trigger = GameObject::Create("Hand").AddComponent<InteractableTrigger_Qv>();
    auto& go = GameObject::Create("Chest");
    auto& box = go.AddComponent<BoxCollider>();
    auto& chest = go.AddComponent<Chest>();
    auto& plain = GameObject::Create("Rock").AddComponent<BoxCollider>();
    // Calls the trigger's handlers directly, without a physics step, so the order and number of
    // contacts are exactly those written here.
    ComponentHooks::TriggerEnter(trigger, box);
    ComponentHooks::TriggerEnter(trigger, box);
    ComponentHooks::TriggerEnter(trigger, plain);
    ASSERT_EQ(trigger.detectedObjects.size(), 1u);
    EXPECT_EQ(trigger.detectedObjects[0].get(), &chest);
    EXPECT_TRUE(trigger.HasObject());
    // One exit removes the chest although it was entered twice. Entries are not counted, so a
    // repeated entry cannot leave a stale object behind.
    ComponentHooks::TriggerExit(trigger, box);
    EXPECT_FALSE(trigger.HasObject());
    ComponentHooks::TriggerExit(trigger, box);  // leaving again is harmless
    EXPECT_FALSE(trigger.HasObject());
}

TEST_F(InteractablesTest, AnEffectGroupSwitchesOnlyOnAChange) {
    auto& go = GameObject::Create("Effects");
    auto& group = go.AddComponent<EffectGroup_Qv>();
    auto& sparks = go.AddComponent<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.Stop();
    auto& trail = GameObject::Create("Trail").AddComponent<TrailRenderer>();
    group.particles = {sparks};
    group.trails = {trail};
    // Contradicts the group, which is still off. If the call below touched its members, the trail
    // would be switched off and give it away.
    trail.emitting = true;
    group.SetEmitting(false);  // already off: nothing touched
    EXPECT_TRUE(trail.emitting);
    group.SetEmitting(true);
    EXPECT_TRUE(sparks.isEmitting());
    EXPECT_TRUE(trail.emitting);
    // Gives the sparks a frame to emit, so there are living particles left when emission stops.
    StepFrame();
    group.SetEmitting(false);
    EXPECT_FALSE(sparks.isEmitting());
    EXPECT_TRUE(sparks.isPlaying());  // the living particles fade
    EXPECT_FALSE(trail.emitting);
}

TEST_F(InteractablesTest, AParticlePlayerTouchesTheSystemOnlyWhenTheWishChanges) {
    auto& go = GameObject::Create("Speed");
    auto& system = go.AddComponent<ParticleSystem>();
    system.playOnAwake = false;
    system.Stop();
    auto& player = go.AddComponent<ParticlePlayer_Qv>();
    player.particle = system;
    player.IsPlaying = true;
    StepFrame();
    EXPECT_TRUE(system.isEmitting());
    // Brings the system and the wish apart: the player still wants it playing, but it is stopped
    // and empty. The player compares the wish with its earlier wish and not with the system, so it
    // does not start it again.
    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);  // someone else stops it
    StepFrames(3);
    EXPECT_FALSE(system.isPlaying());  // the wish did not change
    player.IsPlaying = false;
    // The player has to see the wish as false for a frame. Without this step it would find true
    // after true and do nothing.
    StepFrame();
    player.IsPlaying = true;
    StepFrame();
    EXPECT_TRUE(system.isEmitting());
}

TEST_F(InteractablesTest, AnAnimationEventPlaysOneOfTheSounds) {
    auto& go = GameObject::Create("Model");
    auto& relay = go.AddComponent<foundation::AnimationEventTrigger>();
    auto& sounds = go.AddComponent<AnimationSoundPlayer_Qv>();
    sounds.trigger = relay;
    sounds.eventName = "Step";
    // With a single clip the random pick is certain, so the count can be checked exactly.
    sounds.sounds = {Clip("step")};
    // Lets the component start before the first event is sent to it.
    StepFrame();
    relay.PatchEvent("Jump");
    // An event by another name passes through the same relay and must be ignored.
    EXPECT_EQ(Playing(sounds.sounds[0]), 0);
    relay.PatchEvent("Step");
    EXPECT_EQ(Playing(sounds.sounds[0]), 1);
    sounds.sounds.clear();
    // With an empty list there is no index to draw, so the event has to end without a pick.
    relay.PatchEvent("Step");  // nothing to play
}

}  // namespace
