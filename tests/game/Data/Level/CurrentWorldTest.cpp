#include "game/Data/Level/CurrentWorld.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/GameDataTest.h"

namespace {
using game::CurrentWorld;
using game::GameMode;

// The world and mode the world loader holds, read without the loader.
using CurrentWorldTest = testsupport::GameDataTest;

TEST_F(CurrentWorldTest, TheCurrentWorldIsTheLoadersAndTheLavaModeWithoutOne) {
    EXPECT_EQ(CurrentWorld::Get(), nullptr);
    EXPECT_EQ(CurrentWorld::Mode(), GameMode::LvMode);

    auto roller = MakeWorld("roller");
    roller->IsLvMode = false;
    roller->IsJvMode = true;
    auto& loader = AddLoader(roller);
    EXPECT_EQ(CurrentWorld::Get(), roller);
    EXPECT_EQ(CurrentWorld::ModeName(), "JvMode");

    // A world loaded later is the current one at once: nothing is cached on this side.
    auto jump = MakeWorld("jump");
    jump->IsLvMode = false;
    loader.currentWorld = jump;
    EXPECT_EQ(CurrentWorld::Mode(), GameMode::WqMode);

    engine::Destroy(loader.gameObject());
    StepFrame();
    EXPECT_EQ(CurrentWorld::Get(), nullptr);
    EXPECT_EQ(CurrentWorld::ModeName(), "LvMode");
}

}  // namespace
