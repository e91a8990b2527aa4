/*
 * Sets up a column of stands beside the field where a pet, skin, weapon, wing or worker is offered
 * through a watch button, plus a gate that a button opens. The four item stands share one
 * template, which builds the object tree and fills the fields common to their components;
 * BuildPedestals then adds the item's data and, for two of them, a boost text. The worker stand
 * and the gate have their own builders. Nothing is created unless the world's data loads and has
 * IsLvMode set.
 */
#include "content/Builders/Pedestals.h"

#include <memory>
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/GetPoint/GetPetPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetSkinPointBrk_Qv.h"
#include "game/Gameplay/GetPoint/GetWeaponPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetWingPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetWorkerPointBrk_Qv.h"
#include "game/Gameplay/GetPoint/SlotUnlockButton_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WingData_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector3 kStandSize{2.f, 1.f, 2.f};
const Color kStandColour{0.95f, 0.8f, 0.2f};

// Gives null when the list does not load or when the item found is not a T, so a wrong id or type
// shows up as a stand without data and not as an error here.
template <typename T>
std::shared_ptr<T> ListItem(const char* listPath, const char* id) {
    const auto list = Resources::Load<game::ListShopDataBrk_Qv>(listPath);
    return list ? std::dynamic_pointer_cast<T>(list->GetData(id)) : nullptr;
}

// A trigger volume with the world button priced in videos; it shows its screen button while the player
// stands in it.
game::WatchAdsButtonBrk_Qv& WatchButton(GameObject& parent) {
    GameObject& go = CreateChild(parent, "WatchButton");
    // The volume reaches from z 1 to 3, so it begins right at the front face of the 2 deep stand;
    // a deeper stand would need this offset moved too.
    go.transform().SetLocalPosition({0.f, 0.f, 2.f});
    auto& volume = go.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({2.f, 2.f, 2.f});
    auto& button = go.AddComponent<game::WatchAdsButtonBrk_Qv>();
    button.followerTemplate = Prefab::Find(kTextButtonPrefab);
    return button;
}

// The stand, the watch button in front of it and the model on top, all under "Main" so an owned item
// empties the whole stand.
template <typename T>
T& ItemStand(GameObject& parent, const std::string& name, Vector3 position) {
    // T has to offer main, modelParent and watchButton. The component sits on the root and not on
    // "Main", so it remains when "Main" is emptied.
    GameObject& root = CreateChild(parent, name);
    root.transform().SetPosition(position);
    auto& stand = root.AddComponent<T>();
    GameObject& main = CreateChild(root, "Main");
    CreateBlock(main, "Stand", {0.f, kStandSize.y * 0.5f, 0.f}, kStandSize, kStandColour);
    GameObject& model = CreateChild(main, "ModelParent");
    // Half a metre above the stand's top, at y 1.5.
    model.transform().SetLocalPosition({0.f, kStandSize.y + 0.5f, 0.f});
    stand.main = main;
    stand.modelParent = model.transform();
    stand.watchButton = WatchButton(main);
    return stand;
}

Text& BoostText(GameObject& stand) {
    // Attached to the stand's root, not to "Main", so it does not go away together with the model.
    // It floats at y 3, clear of the model's position at 1.5.
    GameObject& go = CreateChild(stand, "BoostText");
    go.transform().SetLocalPosition({0.f, kStandSize.y + 2.f, 0.f});
    return go.AddComponent<Text>();
}

// Unlike the item stands this one has no "Main": block, spawn point, quality zone and button hang
// directly on the root.
void BuildWorkerStand(GameObject& parent, Vector3 position) {
    GameObject& root = CreateChild(parent, "WorkerPedestal");
    root.transform().SetPosition(position);
    CreateBlock(root, "Stand", {0.f, kStandSize.y * 0.5f, 0.f}, kStandSize, kStandColour);
    auto& stand = root.AddComponent<game::GetWorkerPointBrk_Qv>();
    stand.data = Resources::Load<game::WorkerDataBrk_Qv>("Datas/Workers/Lava/lv05");
    stand.workerTemplate = Prefab::Find(kWorkerPrefab);
    GameObject& spawn = CreateChild(root, "SpawnPoint");
    spawn.transform().SetLocalPosition({0.f, kStandSize.y, 0.f});
    stand.spawnPoint = spawn.transform();
    GameObject& zone = CreateChild(root, "QualityZone");
    // Lifted slightly off the ground so that flat zone art does not flicker against the surface at
    // y 0.
    zone.transform().SetLocalPosition({0.f, 0.02f, 0.f});
    stand.qualityZoneParent = zone.transform();
    stand.watchButton = WatchButton(root);
    // The templates are added in rarity order without skipping, so the position in the list is the
    // rarity's index.
    for (int i = 0; i < game::kRarityLavaCount; ++i)
        stand.rarityZones.push_back(Prefab::Find(RarityZonePrefab(i)));
}

// A gate across the west walkway's end: its bar blocks the way until one video opens it for good.
void BuildVipGate(GameObject& parent, Vector3 position) {
    GameObject& root = CreateChild(parent, "VipGate");
    root.transform().SetPosition(position);
    // The bar fills z 1.25 to 1.75 and the button's volume z -1 to 1, so a player coming from the
    // -z side is inside the volume before reaching the bar.
    CreateBlock(root, "Bar", {0.f, 1.f, 1.5f}, {4.f, 2.f, 0.5f}, {0.6f, 0.2f, 0.9f});
    GameObject& buttonObject = CreateChild(root, "Button");
    buttonObject.transform().SetLocalPosition({0.f, 1.f, 0.f});
    auto& volume = buttonObject.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({3.f, 2.f, 2.f});
    auto& button = buttonObject.AddComponent<game::WorldButtonBrk_Qv>();
    button.followerTemplate = Prefab::Find(kWorldButtonPrefab);
    auto& gate = root.AddComponent<game::SlotUnlockButton_Qv>();
    gate.ID = 1;
    gate.button = button;
    // Outside the gate's object, so the burst still plays once the gate is gone.
    GameObject& particle = CreateChild(parent, "VipGateUnlock");
    particle.transform().SetPosition(position);
    gate.unlockParticle = particle.AddComponent<ParticleSystem>();
    // Three metres out on the button's side of the bar. Like the particles it belongs to the
    // parent, so it does not depend on the gate's object.
    GameObject& out = CreateChild(parent, "VipGateOutside");
    out.transform().SetPosition(position + Vector3{0.f, 0.f, -3.f});
    gate.unPos = out.transform();
}

}  // namespace

void BuildPedestals(const ModeWorldLayout& layout) {
    const auto world = Resources::Load<game::WorldDataBrk_Qv>(layout.worldData);
    if (!world || !world->IsLvMode) return;
    GameObject& root = GameObject::Create(kPedestalsName);
    // For a field 40 wide the column stands at x 28, eight metres past the field's +x edge.
    const float x = layout.fieldSize.x * 0.5f + 8.f;

    // Stands are 4 apart along z, which is tight: the one at -8 has its button volume from -7 to
    // -5, and the next stand's block starts at -5. Closer spacing would push a volume into its
    // neighbour.
    auto& pet = ItemStand<game::GetPetPoint_Qv>(root, "PetPedestal", {x, 0.f, -8.f});
    // Pets come in a list type of their own, so ListItem does not apply; if the list is missing
    // the stand is still built, with its data not assigned.
    if (const auto pets = Resources::Load<game::ListPetDataVzd_Qv>("Datas/_List/Pets"))
        pet.data = pets->GetData("petdragon");
    pet.boostText = BoostText(pet.gameObject());

    auto& skin = ItemStand<game::GetSkinPointBrk_Qv>(root, "SkinPedestal", {x, 0.f, -4.f});
    skin.skinData = ListItem<game::SkinDataBrk_Qv>("Datas/_List/Skins", "skinrobot");
    auto& weapon = ItemStand<game::GetWeaponPoint_Qv>(root, "WeaponPedestal", {x, 0.f, 0.f});
    weapon.data = ListItem<game::WeaponData_Qv>("Datas/_List/Weapons", "weaponhammer");
    auto& wing = ItemStand<game::GetWingPoint_Qv>(root, "WingPedestal", {x, 0.f, 4.f});
    wing.skinData = ListItem<game::WingData_Qv>("Datas/_List/Wings", "wingdragon");
    wing.speedBoostText = BoostText(wing.gameObject());

    BuildWorkerStand(root, {x, 0.f, 8.f});
    // Four metres further out than the stands, so the 4 wide bar begins one metre beyond their
    // blocks: x 30 against 29 for a field 40 wide.
    BuildVipGate(root, {x + 4.f, 0.f, 0.f});
}

}  // namespace content
