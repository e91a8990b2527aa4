/*
 * Runs the real jump and roller scenes with the player's template and checks where physics takes
 * him. Each case boots its scene directly, adds the data manager and world loader, and then places
 * the player by hand. Highest both advances the game and measures, so it also serves as a plain
 * wait.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {

struct SceneCase {
    const char* scene;
};

// The real jump and roller worlds with the player from his template on the field.
class JumpPads : public testsupport::GameDataTest, public testing::WithParamInterface<SceneCase> {
protected:
    // The data manager and the loader with its world are added before the player is instantiated,
    // so he finds them when he starts.
    JumpPads() {
        content::RegisterAll();
        runtime().Boot(GetParam().scene);
        StepFrame();
        Add<game::DataManagerBrk_Qv>("DataManager");
        AddLoader(MakeWorld("w"));
        player = engine::Instantiate<game::PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
        StepFrame();
    }
    // Steps whole frames, rounding a partial one down, and returns the greatest height seen after
    // a frame. The low start value gives way to the first frame's height.
    float Highest(double seconds) {
        float top = -1e9f;
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            top = std::max(top, player->transform().position().y);
        }
        return top;
    }
    game::PlayerBrk_Qv* player = nullptr;
};

TEST_P(JumpPads, EveryPadLaunchesThePlayerWhoStepsOnIt) {
    const engine::GameObject* pads = engine::GameObject::Find("JumpPads");
    ASSERT_NE(pads, nullptr);
    // Without this an empty group would skip the loop and pass.
    ASSERT_GT(pads->transform().childCount(), 0);
    for (const engine::Transform* pad : pads->transform().Children()) {
        player->SetPosition(pad->position() + engine::Vector3(0.f, 1.5f, 0.f), engine::Quaternion::identity);
        // He is dropped from 1.5 above the pad and must rise beyond 3, so the drop itself cannot
        // satisfy the check.
        EXPECT_GT(Highest(1.0), pad->position().y + 3.f) << pad->gameObject().name();
        Highest(2.0);  // back down
    }
}

TEST_P(JumpPads, APlayerThrownOutOfTheWorldIsPutBackOnTheField) {
    // Far off the field and below its level, so he can only return by being put back.
    player->SetPosition({250.f, -5.f, -250.f}, engine::Quaternion::identity);
    Highest(3.0);
    const engine::Vector3 at = player->transform().position();
    // The distances along x and z are added, so both together must stay within 2 of the center.
    EXPECT_LT(std::abs(at.x) + std::abs(at.z), 2.f);
    EXPECT_GT(at.y, -1.f);
}

INSTANTIATE_TEST_SUITE_P(Worlds, JumpPads, testing::Values(SceneCase{"JumpWorld"}, SceneCase{"RollerWorld"}),
                         [](const testing::TestParamInfo<SceneCase>& p) {
                             return std::string(p.param.scene);
                         });

}  // namespace
