/*
 * Hits the bot prefab from one side and measures where it ends up. The direction comes from the
 * attacker's position, the distance from the force, and a wall can cut the way short if its layer
 * is in the bot's ground mask. Setup order matters: content is registered, then the bot is created
 * from its prefab, given the case's mask and allowed one frame before the attack.
 */
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector3;

// The real bot at the origin, hit from the west; a wall whose near face stands 4.5 m east of it.
struct KnockBackCase {
    const char* name;
    // A bit mask and not a layer index, as the cases fill it with shifted bits.
    int groundLayer;
    float force;
    // On open ground this equals the force, which is thus a distance in metres. At the wall it is
    // 4.5 - 0.4 - 0.01 = 4.09.
    float endX;
    friend void PrintTo(const KnockBackCase& c, std::ostream* os) { *os << c.name; }
};
class BotKnockBack : public testsupport::EngineTest, public testing::WithParamInterface<KnockBackCase> {
protected:
    // The prefab can be looked up only after the content has been registered.
    BotKnockBack() { content::RegisterAll(); }
};

TEST_P(BotKnockBack, GoesAwayFromTheAttackerByTheForceAndStopsShortOfAWallOfItsGroundLayer) {
    const KnockBackCase& c = GetParam();
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({5.f, 1.5f, 0.f});
    wall.AddComponent<engine::BoxCollider>().SetSize({1.f, 3.f, 6.f});
    auto* bot = engine::Instantiate<game::PlayerBotBrk_Qv>(engine::Prefab::Find(content::kPlayerBotPrefab),
                                                           Vector3::zero, engine::Quaternion::identity);
    ASSERT_NE(bot, nullptr);
    // Replaces the mask that came with the prefab, so the result depends on the case alone.
    bot->groundLayer = c.groundLayer;
    GameObject& attacker = GameObject::Create("Attacker");
    // One metre to the west, which makes the push run along +x and leaves z at 0.
    attacker.transform().SetPosition({-1.f, 0.f, 0.f});
    StepFrame();

    bot->BeAttacked(attacker.transform(), c.force);
    EXPECT_TRUE(bot->isKnockedOut);
    // Long enough for the knock-back to play out, since the bot is moved over time and not put at
    // the end at once.
    StepSeconds(1.0);
    EXPECT_NEAR(bot->transform().position().x, c.endX, 0.02f);
    EXPECT_NEAR(bot->transform().position().z, 0.f, 0.02f);
}

// The bot's agent is 0.4 m wide: it stops 0.01 m before its side would touch the face at 4.5 m.
INSTANTIATE_TEST_SUITE_P(Cases, BotKnockBack,
                         testing::Values(KnockBackCase{"OpenGround", 1 << 0, 3.f, 3.f},
                                         KnockBackCase{"IntoTheWall", 1 << 0, 10.f, 4.09f},
                                         KnockBackCase{"WallNotOnItsLayer", 1 << 3, 10.f, 10.f}));

}  // namespace
