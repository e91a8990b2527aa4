/*
 * Turns a layout of points and chests into scene objects under one root: a group of coins, a group
 * of loot and a switch that is given the loot group. Coins are trigger volumes that a walker
 * passes through, while chests are solid and carry an ID. CoinRow only computes points, which suit
 * the layout's coin list.
 */
#include "content/Builders/VariantCollectables.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Datas/Identificator.h"
#include "variant/Scripts/InGame/Map/CoinCollect_Qv.h"
#include "variant/Scripts/InGame/Map/LootItem_Qv.h"
#include "variant/Scripts/InGame/Map/ObjectReview_Qv.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The coin floats at a walker's waist; its volume reaches from the ground to over his head, so a jump
// over it still takes it.
constexpr float kCoinHeight = 1.f;
constexpr Vector3 kCoinVolume{1.2f, 2.5f, 1.2f};
constexpr Vector3 kChestSize{1.2f, 0.9f, 0.8f};
constexpr Color kChestWood{0.5f, 0.3f, 0.12f, 1.f};
constexpr Color kChestBand{1.f, 0.8f, 0.15f, 1.f};

void BuildCoin(GameObject& coins, int index, Vector3 at, const engine::AudioClipPtr& sound) {
    GameObject& go = CreateChild(coins, "CoinCollect" + std::to_string(index + 1));
    go.transform().SetPosition(at);
    auto& volume = go.AddComponent<engine::BoxCollider>();
    volume.SetSize(kCoinVolume);
    // A box extends both ways from its centre, so the lift of 1.25 puts its bottom at the ground
    // point and its top at 2.5.
    volume.SetCenter({0.f, kCoinVolume.y * 0.5f, 0.f});
    volume.isTrigger = true;
    GameObject& point = CreateChild(go, "CoinPoint");
    point.transform().SetLocalPosition({0.f, kCoinHeight, 0.f});
    auto& collector = go.AddComponent<variant::CoinCollect_Qv>();
    // The raised child is the coin's parent, so the coin's height can change without moving the
    // volume.
    collector.coinParent = point.transform();
    collector.coinTemplate = engine::Prefab::Find(kVariantCoinPrefab);
    collector.collectSound = sound;
}

// A wooden chest with a gold band, solid to walk against.
void BuildChest(GameObject& loot, const VariantLoot& item) {
    GameObject& chest = CreateBlock(loot, "Chest", {}, kChestSize, kChestWood);
    // The block is placed by its middle: half of 0.9 lifts it 0.45, which stands the chest on its
    // point.
    chest.transform().SetPosition(item.at + Vector3(0.f, kChestSize.y * 0.5f, 0.f));
    chest.transform().SetRotation(engine::Quaternion::Euler(0.f, item.yaw, 0.f));
    GameObject& band = CreateChild(chest, "Band");
    // Wider and deeper than the wood by 0.02, which keeps the side faces from sharing a plane and
    // flickering.
    AddLook(band, Primitive::Box, {kChestSize.x + 0.02f, 0.15f, kChestSize.z + 0.02f}, kChestBand);
    auto& id = chest.AddComponent<foundation::Identificator>();
    id.UniqueID = item.uniqueID;
    chest.AddComponent<variant::LootItem_Qv>().id = id;
}

}  // namespace

std::vector<Vector3> CoinRow(Vector3 from, Vector3 to, int count) {
    std::vector<Vector3> out;
    for (int i = 0; i < count; ++i) {
        // Five points give t of 0, 0.25, 0.5, 0.75 and 1. A single one would divide by zero, so it
        // takes t = 0 and stands at from; a count of zero or less returns an empty list.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
        out.push_back(Vector3::Lerp(from, to, t));
    }
    return out;
}

void BuildVariantCollectables(const VariantCollectablesLayout& layout) {
    GameObject& root = GameObject::Create(kVariantCollectablesName);
    GameObject& coins = CreateChild(root, kVariantCoinsName);
    const auto sound = engine::AudioClip::Create("coin_collect", 0.5f);
    for (size_t i = 0; i < layout.coins.size(); ++i)
        BuildCoin(coins, static_cast<int>(i), layout.coins[i], sound);
    GameObject& loot = CreateChild(root, kVariantLootName);
    for (const VariantLoot& item : layout.loot) BuildChest(loot, item);
    // The group is switched, not the chests: each chest hides itself once collected, and a fetch must not
    // show it again.
    auto& review = CreateChild(root, kVariantReviewSwitchName).AddComponent<variant::ObjectReview_Qv>();
    review.reviewObj = {loot};
}

}  // namespace content
