/*
 * Builds the pickup points of a variant world under one root object. Pad lays a coloured slab and
 * returns the object that the rest of a point hangs from, Reach adds a trigger volume, and
 * ButtonOver puts a button on such a volume. The booster, vehicle and skin builders combine these
 * helpers, then hand the new objects and the data on offer to the point's component. Data that
 * isn't found leaves a null in the component, and the point is built all the same.
 */
#include "content/Builders/VariantPickups.h"

#include <memory>
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "variant/Scripts/Datas/Booster_Qv.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/Datas/VehicleData_Qv.h"
#include "variant/Scripts/InGame/Map/GetBoosterPoint_Qv.h"
#include "variant/Scripts/InGame/Map/GetSkinPoint_Qv.h"
#include "variant/Scripts/InGame/Map/GetVehiclePoint_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector3 kPadSize{2.5f, 0.1f, 2.5f};
// Wider than the pad by 0.25 on each side (1.5 against 1.25 from the centre), so the offer starts
// just before the player steps on the slab.
constexpr Vector3 kReach{3.f, 2.f, 3.f};  // where the player stands to be offered the point
const Color kBoosterPad{0.3f, 0.55f, 0.9f};
const Color kGiftPad{0.9f, 0.6f, 0.2f};
const Color kSkinPad{0.75f, 0.35f, 0.85f};
constexpr const char* kSkinList = "Datas/000_Lists/Skins";
constexpr const char* kVehicleGift = "Datas/Variant/Vehicles/HoverBike";
constexpr const char* kSkinPointPlacement = "skin_point_";

GameObject& Pad(GameObject& parent, const std::string& name, Vector3 at, const Color& colour) {
    GameObject& point = CreateChild(parent, name);
    point.transform().SetPosition(at);
    GameObject& pad = CreateChild(point, "Pad");
    // Raised by half its thickness, 0.05, so the slab lies on the ground and isn't sunk halfway
    // into it.
    pad.transform().SetLocalPosition({0.f, kPadSize.y * 0.5f, 0.f});
    AddLook(pad, Primitive::Box, kPadSize, colour);
    return point;
}

// A trigger volume the player walks into, on its own object.
GameObject& Reach(GameObject& point, const char* name) {
    GameObject& go = CreateChild(point, name);
    // The centre is 1 up, so the volume of height 2 goes from the ground to 2 above it.
    go.transform().SetLocalPosition({0.f, kReach.y * 0.5f, 0.f});
    auto& volume = go.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kReach);
    return go;
}

// Button must have an `area` and a `followerTemplate`. The trigger area goes on the same object as
// the volume and the button, and the button is returned so the caller can set what is particular
// to its type.
template <typename Button>
Button& ButtonOver(GameObject& point, const char* name, const char* follower) {
    GameObject& go = Reach(point, name);
    auto& button = go.AddComponent<Button>();
    button.area = go.AddComponent<variant::PlayerTriggerArea_Qv>();
    button.followerTemplate = Prefab::Find(follower);
    return button;
}

void BuildBoosterPoint(GameObject& parent, const VariantPickupsLayout::BoosterPoint& at) {
    const auto& booster = at.booster;
    // A null booster gives the name "BoosterPoint_none" and a point without data.
    GameObject& go = Pad(parent, std::string("BoosterPoint_") + (booster ? booster->ID : "none"), at.position,
                         kBoosterPad);
    auto& point = go.AddComponent<variant::GetBoosterPoint_Qv>();
    point.booster = booster;
    point.modelParent = CreateChild(go, "Model").transform();
    point.vfxCollect = Prefab::Find(kVariantBoosterCollectPrefab);
    GameObject& time = CreateChild(go, "Time");
    time.transform().SetLocalPosition({0.f, 2.4f, 0.f});
    point.timeText = time.AddComponent<TextMesh>();
    point.button = ButtonOver<variant::WorldButton_Qv>(go, "GetButton", kVariantGetButtonPrefab);
}

void BuildVehiclePoint(GameObject& parent, Vector3 at) {
    GameObject& go = Pad(parent, "VehiclePoint", at, kGiftPad);
    GameObject& main = CreateChild(go, "Main");
    GameObject& reach = Reach(main, "Reach");
    // The component sits with the trigger volume below Main, unlike the booster's, which is on the
    // point itself. The pad stays outside Main, so switching Main off leaves the slab in view.
    auto& point = reach.AddComponent<variant::GetVehiclePoint_Qv>();
    point.main = &main;
    point.modelParent = CreateChild(main, "Model").transform();
    point.currentVehicle = Resources::Load<variant::VehicleData_Qv>(kVehicleGift);
}

void BuildSkinPoint(GameObject& parent, const char* skinId, Vector3 at) {
    const auto list = Resources::Load<variant::ListShopData_Qv>(kSkinList);
    // Null when the list isn't found or when its entry is not a SkinData_Qv.
    auto skin = list ? std::dynamic_pointer_cast<variant::SkinData_Qv>(list->GetData(skinId)) : nullptr;
    GameObject& go = Pad(parent, std::string("SkinPoint_") + skinId, at, kSkinPad);
    GameObject& main = CreateChild(go, "Main");
    GameObject& reach = Reach(main, "Reach");
    auto& point = reach.AddComponent<variant::GetSkinPoint_Qv>();
    point.skinData = std::move(skin);
    point.main = &main;
    point.modelParent = CreateChild(main, "Model").transform();
    // Both payment buttons are built over the same spot with the same placement name, and the
    // component holds them both.
    auto& trigger = ButtonOver<variant::TriggerAdsButton_Qv>(main, "TriggerAds", kVariantTextButtonPrefab);
    trigger.location = kSkinPointPlacement;
    point.triggerAds = trigger;
    auto& watch = ButtonOver<variant::WatchAdsButton_Qv>(main, "WatchAds", kVariantTextButtonPrefab);
    watch.location = kSkinPointPlacement;
    point.watchAds = watch;
}

}  // namespace

void BuildVariantPickups(const VariantPickupsLayout& layout) {
    GameObject& root = GameObject::Create(kVariantPickupsName);
    for (const auto& booster : layout.boosters) BuildBoosterPoint(root, booster);
    BuildVehiclePoint(root, layout.vehiclePoint);
    BuildSkinPoint(root, layout.skin, layout.skinPoint);
}

}  // namespace content
