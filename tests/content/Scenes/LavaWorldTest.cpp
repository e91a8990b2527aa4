/*
 * Checks the lava world's layout from the built scene and the speed window from its template. The
 * first test reads the zones off the LavaManager_Qv, compares their heights with the ground and
 * turns each collider into a flat rectangle, against which houses and high ground are then tested.
 * The second needs no scene and only looks at the window's rows.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/Builders/LavaZones.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Lava/LavaKillVolume.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Speed/SpeedUpGUI_Qv.h"
#include "support/EngineTest.h"

namespace {
using engine::Vector3;

class LavaWorldContent : public testsupport::EngineTest {
protected:
    LavaWorldContent() { content::RegisterAll(); }
};

// A rectangle seen from above. Height is ignored, so a point over the lava counts as covered,
// while a point exactly on an edge does not.
struct Area {
    float minX, maxX, minZ, maxZ;
    bool Covers(Vector3 p) const { return p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ; }
};

// Every zone floods and kills, every marker pairs with a zone, and where the lava spreads leaves the
// houses' doors and the high ground dry.
TEST_F(LavaWorldContent, ZonesKillAndSpareTheHousesAndTheHighGround) {
    testsupport::LogCapture log;
    runtime().Boot("LavaWorld");
    StepFrame();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const auto* lava = game::LavaManager_Qv::Ins();
    ASSERT_NE(lava, nullptr);
    // Checked before the loop, which would otherwise pass without looking at a single zone.
    ASSERT_GE(lava->lavaZones.size(), 2u);
    EXPECT_EQ(lava->lavaPreviewZones.size(), lava->lavaZones.size());
    std::vector<Area> areas;
    for (const auto& zone : lava->lavaZones) {
        ASSERT_TRUE(zone);
        ASSERT_TRUE(zone->data);
        EXPECT_LT(zone->data->minY, zone->data->maxY);
        EXPECT_NE(zone->GetComponent<game::LavaKillVolume>(), nullptr);
        const auto* box = zone->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        // Hidden at minY the lava's top stays under the ground; at an easy fill it covers a standing
        // player's middle, where his trigger reach begins.
        const float half = box->size().y * 0.5f;
        // The surface lies half the box height above the zone's position. A box 2 high at -3, for
        // example, has its top at -2, which is hidden; at a target of 0.5 the top is 1.5, which
        // passes the second check.
        EXPECT_LT(zone->data->minY + half, 0.f);
        EXPECT_GT(zone->GetTargetY(lava->levelPercents[0]) + half, 1.f);
        const Vector3 c = zone->transform().position();
        // Takes the zone's position as the middle of its box and the collider's size as world
        // units, so a scaled or rotated zone would need more than this.
        areas.push_back({c.x - box->size().x * 0.5f, c.x + box->size().x * 0.5f, c.z - box->size().z * 0.5f,
                         c.z + box->size().z * 0.5f});
    }
    const engine::GameObject* high = engine::GameObject::Find(content::kHighGroundName);
    ASSERT_NE(high, nullptr);
    for (const Area& a : areas) {
        EXPECT_FALSE(a.Covers(high->transform().position()));
        for (const auto* house : engine::FindObjectsOfType<game::WorkerHouseBrk_Qv>()) {
            // StartPoint is tested as well as the house's own position, because the door may lie
            // outside the plot's center and closer to the lava.
            EXPECT_FALSE(a.Covers(house->StartPoint->position())) << house->name();
            EXPECT_FALSE(a.Covers(house->transform().position())) << house->name();
        }
    }
}

TEST_F(LavaWorldContent, SpeedWindowSellsOneFiveAndTenLevels) {
    engine::GameObject* go = engine::Instantiate(engine::Prefab::Find("GUI/SpeedUpGUI_Qv"));
    ASSERT_NE(go, nullptr);
    const auto* window = go->GetComponent<game::SpeedUpGUI_Qv>();
    ASSERT_NE(window, nullptr);
    // A multiset keeps repeats, so two rows selling 5 levels, or a fourth row, would fail the
    // comparison below; row order does not matter.
    std::multiset<int> values;
    for (const auto& row : window->SpeedItems) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->Claim && row->ClaimRW && row->moneyReward && row->speedCurrent && row->speedUp &&
                    row->adsText);
        values.insert(row->SpeedValue);
    }
    EXPECT_EQ(values, (std::multiset<int>{1, 5, 10}));
}

}  // namespace
