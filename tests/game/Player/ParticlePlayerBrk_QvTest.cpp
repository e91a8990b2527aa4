#include "game/Player/ParticlePlayerBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class ParticlePlayer : public testsupport::EngineTest {
protected:
    ParticlePlayer() {
        engine::GameObject& go = engine::GameObject::Create("Speed");
        particle = &go.AddComponent<engine::ParticleSystem>();
        particle->playOnAwake = false;
        particle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        player = &go.AddComponent<game::ParticlePlayerBrk_Qv>();
        player->particle = particle;
    }
    engine::ParticleSystem* particle = nullptr;
    game::ParticlePlayerBrk_Qv* player = nullptr;
};

// The effect follows the wanted state, and is only touched when that state changes: an effect someone
// else stopped is not restarted every frame.
TEST_F(ParticlePlayer, AppliesTheWantedStateOnlyWhenItChanges) {
    player->IsPlaying = true;
    StepFrame();
    EXPECT_TRUE(particle->isEmitting());
    particle->Stop();
    StepFrame();
    EXPECT_FALSE(particle->isEmitting()) << "unchanged wish: left alone";
    player->IsPlaying = false;
    StepFrame();
    player->IsPlaying = true;
    StepFrame();
    EXPECT_TRUE(particle->isEmitting());
    player->IsPlaying = false;
    StepFrame();
    EXPECT_FALSE(particle->isEmitting());
}

}  // namespace
