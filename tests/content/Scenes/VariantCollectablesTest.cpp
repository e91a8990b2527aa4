/*
 * Boots each variant world and checks the coins and loot chests built into its scene. The coin
 * test puts one player prefab at each house's start point in turn, lets a driver component walk
 * it, and counts the coins' collected events. The loot test boots the same world twice: first with
 * no settings object, then with a persistent one and a stored collected flag, and compares what
 * shows. Objects found after one boot belong to that scene, so they are looked up again after the
 * next.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "content/Builders/VariantCollectables.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Map/CoinCollect_Qv.h"
#include "variant/Scripts/InGame/Map/LootItem_Qv.h"
#include "variant/Scripts/InGame/Map/ObjectReview_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using SCharacter::SimpleCharacterController_Qv;

// Checks the player's triggers, then walks him along +z, once a frame, as the player does.
class Walker : public engine::Component {
public:
    engine::Ref<SimpleCharacterController_Qv> mover;
    engine::Ref<variant::PlayerTriggerManager_Qv> triggers;

protected:
    void Update() override {
        // Triggers are checked before the climbing test below, so they are still checked in frames
        // where the walk is skipped.
        if (triggers) triggers->Check();
        if (!mover || mover->IsClimbing) return;
        mover->UpdateMovement();
        mover->moveMagnitude = 1.f;
        mover->UpdateMoveVelocity(Vector3(0.f, 0.f, 2.f));
        mover->Check();
    }
};

// Each variant world's coins and loot.
class VariantCollectables : public testsupport::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    VariantCollectables() { content::RegisterAll(); }
    // Boots the scene and steps one frame, so the checks see it after its first update.
    void Boot() {
        runtime().Boot(GetParam());
        StepFrame();
    }
    static GameObject& Group(const char* name) {
        GameObject* root = GameObject::Find(content::kVariantCollectablesName);
        engine::Transform* group = root ? root->transform().Find(name) : nullptr;
        EXPECT_NE(group, nullptr) << name;
        // A missing group has already failed the expectation; returning the root still gives the
        // caller a valid reference, so the test can run on and report more.
        return group ? group->gameObject() : *root;
    }
    // Settings that outlive the scene load, as the boot scene's do.
    static variant::AppRemoteDatas_Qv& Settings(bool reviewing) {
        GameObject& go = GameObject::Create("RemoteDatas");
        engine::DontDestroyOnLoad(go);
        auto& settings = go.AddComponent<variant::AppRemoteDatas_Qv>();
        // The value has to be set before the next Boot, so that it is in place when the scene's
        // objects start.
        settings.ReviewConfig = reviewing;
        return settings;
    }
};

// The road out of any house towards the conveyor crosses a coin, whichever house the player is given.
TEST_P(VariantCollectables, ThePlayerWalkingOutOfAnyHouseTakesTheCoinBeforeIt) {
    // Made before Boot so that errors logged while the scene loads are captured too.
    testsupport::LogCapture log;
    Boot();
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const auto coins = engine::FindObjectsOfType<variant::CoinCollect_Qv>();
    // Without this the loop below would pass having checked no coin at all.
    ASSERT_FALSE(coins.empty());
    for (const variant::CoinCollect_Qv* coin : coins) {
        SCOPED_TRACE(coin->name());
        ASSERT_TRUE(coin->coin);
        EXPECT_TRUE(coin->coin->gameObject().activeInHierarchy());
        // The coin has to lie within 0.5 of walkable ground.
        engine::NavMeshHit hit;
        EXPECT_TRUE(engine::NavMesh::SamplePosition(coin->transform().position(), hit, 0.5f,
                                                    engine::NavMesh::AllAreas));
        EXPECT_LT(coin->transform().position().z, 0.f) << "the conveyor's ground begins at 0";
    }
    GameObject* player = engine::Instantiate(engine::Prefab::Find(content::kVariantPlayerPrefab));
    ASSERT_NE(player, nullptr);
    auto& walker = player->AddComponent<Walker>();
    walker.mover = player->GetComponent<SimpleCharacterController_Qv>();
    walker.triggers = player->GetComponent<variant::PlayerTriggerManager_Qv>();
    int collected = 0;
    // The counter is declared first, so sub, whose lambda refers to it, is destroyed before it at
    // the end of the test.
    auto sub = variant::CoinCollect_Qv::OnCollected.Subscribe([&](variant::CoinCollect_Qv&) { ++collected; });
    for (const variant::WorkerHouse_Qv* house : engine::FindObjectsOfType<variant::WorkerHouse_Qv>()) {
        SCOPED_TRACE(house->name());
        // The count runs on over all houses, so each walk waits for one more than it began with:
        // with 2 taken so far, it ends at 3.
        const int before = collected;
        const Vector3 start = house->StartPoint->position();
        // The same player is moved to each house, so it keeps its components and the driver goes
        // on walking it from the new start.
        player->transform().SetPosition(start);
        ASSERT_TRUE(StepUntil([&] { return collected > before; }, 5.0));
        // Where the player stands when the coin is taken tells where the coin lies: from a start
        // at z = -12 it must be past -9 and still below 0.
        EXPECT_GT(player->transform().position().z, start.z + 3.f) << "out of the house first";
        EXPECT_LT(player->transform().position().z, 0.f);
    }
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_P(VariantCollectables, ChestsShowOnlyOutsideReviewAndUntilCollected) {
    // regex_match tests the whole string, so exactly 32 lowercase hex digits pass, and 31 or 33
    // fail.
    const std::regex guid("[0-9a-f]{32}");
    Boot();
    // The argument true includes inactive objects, which is needed here because the loot group is
    // switched off at this point.
    auto chests = engine::FindObjectsOfType<variant::LootItem_Qv>(true);
    ASSERT_FALSE(chests.empty());
    EXPECT_FALSE(Group(content::kVariantLootName).activeSelf()) << "a fresh install reviews until it fetches";
    const auto* review = Group(content::kVariantReviewSwitchName).GetComponent<variant::ObjectReview_Qv>();
    ASSERT_NE(review, nullptr);
    // The switch must control exactly one object, the loot group, so that nothing else in the
    // scene follows the review setting.
    ASSERT_EQ(review->reviewObj.size(), 1u);
    EXPECT_EQ(review->reviewObj.front().get(), &Group(content::kVariantLootName));
    for (const variant::LootItem_Qv* chest : chests) {
        ASSERT_TRUE(chest->id);
        EXPECT_TRUE(std::regex_match(chest->id->UniqueID, guid)) << chest->id->UniqueID;
    }

    // The key is copied as a string, since the chest it comes from belongs to the scene that the
    // second Boot replaces.
    const std::string collectedKey = chests.front()->collectKey();
    // Both the flag and the settings are stored before the second Boot, as the chests decide
    // whether to show when the scene starts.
    engine::PlayerPrefs::SetInt(collectedKey, 1);
    Settings(false);
    Boot();
    EXPECT_TRUE(Group(content::kVariantLootName).activeSelf());
    chests = engine::FindObjectsOfType<variant::LootItem_Qv>(true);
    // Only the chest with the stored key may be off; the others must stay on, which also shows
    // that the chests do not share one key.
    for (const variant::LootItem_Qv* chest : chests)
        EXPECT_EQ(chest->gameObject().activeSelf(), chest->collectKey() != collectedKey)
            << chest->collectKey();
}

// Gives each instance its scene's name as a suffix in place of an index.
std::string SceneName(const testing::TestParamInfo<const char*>& world) { return world.param; }
INSTANTIATE_TEST_SUITE_P(Worlds, VariantCollectables, testing::Values("VariantTown", "VariantHarbour"),
                         SceneName);

}  // namespace
