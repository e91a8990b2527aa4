/*
 * Registers the skates, wings and weapons as prefabs from three constant tables. RegisterItems
 * walks a table and registers one builder per row, and that builder calls BuildItem to put the
 * pooled component and then the look on the root. The template argument chosen in
 * RegisterOutfitPrefabs decides which component a whole table gets.
 */
#include <string>

#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Player/Weapon_Qv.h"

namespace content {
namespace {

struct ItemLook {
    const char* path;
    Primitive shape;
    engine::Vector3 size;
    engine::Color color;
};

// Worn items are pooled: the root carries the pooled object and the look.
template <typename Pooled>
void BuildItem(engine::GameObject& root, const ItemLook& look) {
    root.AddComponent<Pooled>();
    AddLook(root, look.shape, look.size, look.color);
}

constexpr engine::Vector3 kSkate{0.25f, 0.15f, 0.5f};
constexpr engine::Vector3 kWing{1.4f, 0.8f, 0.05f};
constexpr engine::Vector3 kWeapon{0.1f, 0.9f, 0.1f};

constexpr ItemLook kSkates[] = {
    {"Prefabs/Characters/RollerSkateBasic", Primitive::Box, kSkate, {0.2f, 0.5f, 0.9f, 1.f}},
    {"Prefabs/Characters/RollerSkateTurbo", Primitive::Box, kSkate, {0.9f, 0.9f, 0.2f, 1.f}},
    {"Prefabs/Characters/RollerSkateFlame", Primitive::Box, kSkate, {0.95f, 0.3f, 0.1f, 1.f}},
};
constexpr ItemLook kWings[] = {
    {"Prefabs/Characters/WingFeather", Primitive::Quad, kWing, {1.f, 1.f, 1.f, 1.f}},
    {"Prefabs/Characters/WingDragon", Primitive::Quad, kWing, {0.5f, 0.1f, 0.2f, 1.f}},
};
constexpr ItemLook kWeapons[] = {
    {"Prefabs/Characters/WeaponBat", Primitive::Capsule, kWeapon, {0.55f, 0.35f, 0.2f, 1.f}},
    {"Prefabs/Characters/WeaponHammer", Primitive::Box, kWeapon, {0.4f, 0.4f, 0.45f, 1.f}},
};

// N is deduced from the array, so a row added to a table is registered with no count to update.
template <typename Pooled, size_t N>
void RegisterItems(const ItemLook (&items)[N]) {
    for (const ItemLook& item : items) {
        // The row is captured by value, so the stored builder does not depend on the loop
        // variable.
        RegisterPrefab(item.path, [item](engine::GameObject& root) { BuildItem<Pooled>(root, item); });
    }
}

}  // namespace

void RegisterOutfitPrefabs() {
    RegisterItems<foundation::RecyclableObject>(kSkates);
    RegisterItems<foundation::RecyclableObject>(kWings);
    // Weapon_Qv takes the place of RecyclableObject here, since BuildItem adds just one component
    // besides the look.
    RegisterItems<game::Weapon_Qv>(kWeapons);
}

}  // namespace content
