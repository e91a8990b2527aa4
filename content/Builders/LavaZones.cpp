/*
 * Lays out a world's lava from the field's size and a loaded data asset. Two kill zones and their
 * preview markers are created under one root and listed in the manager there, while the high
 * ground gets a root of its own. The data is loaded first because the zones take their starting
 * height from it.
 */
#include "content/Builders/LavaZones.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/Lava/LavaData_Qv.h"
#include "game/Lava/LavaKillVolume.h"
#include "game/Lava/LavaKill_Qv.h"
#include "game/Lava/LavaManager_Qv.h"

namespace content {

using namespace engine;

namespace {

// Thick enough that an easy cycle covers a standing player's middle, whose trigger reach starts there.
constexpr float kZoneThickness = 4.f;
constexpr float kDryStrip = 4.f;  // along x, in the field's middle
const Color kLavaColour{1.f, 0.35f, 0.05f};
const Color kPreviewColour{1.f, 0.6f, 0.2f, 0.4f};
const Color kHighGroundColour{0.55f, 0.5f, 0.45f};
constexpr Vector3 kHighGroundSize{8.f, 0.5f, 8.f};
constexpr float kStepWidth = 1.5f;     // of the tier round the top, each rise within the player's step
constexpr float kHighGroundGap = 5.f;  // between the field's west edge and the platform

// The size's y runs along the world's z. The data is dereferenced at once for the starting height,
// so the caller must have ruled out null. Collider and look share one extent, which keeps the
// visible lava equal to the volume that triggers.
game::LavaKill_Qv& BuildZone(GameObject& parent, const std::string& name, float x, Vector2 size,
                             const std::shared_ptr<const game::LavaData_Qv>& data) {
    GameObject& zone = CreateChild(parent, name);
    zone.transform().SetPosition({x, data->minY, 0.f});
    const Vector3 extent{size.x, kZoneThickness, size.y};
    auto& volume = zone.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(extent);
    AddLook(zone, Primitive::Box, extent, kLavaColour);
    zone.AddComponent<game::LavaKillVolume>();
    auto& kill = zone.AddComponent<game::LavaKill_Qv>();
    kill.data = data;
    return kill;
}

// Sits at the height its zone will reach; the plate shows where the lava's surface will be.
GameObject& BuildPreview(GameObject& parent, const std::string& name, float x, Vector2 size) {
    GameObject& marker = CreateChild(parent, name);
    marker.transform().SetPosition({x, 0.f, 0.f});
    GameObject& plate = CreateChild(marker, "Surface");
    // A zone is positioned by its centre, so its surface lies half a thickness higher: with the
    // marker at y 0 the plate is at 2.
    plate.transform().SetLocalPosition({0.f, kZoneThickness * 0.5f, 0.f});
    AddLook(plate, Primitive::Box, {size.x, 0.05f, size.y}, kPreviewColour);
    return marker;
}

void BuildHighGround(Vector2 fieldSize) {
    GameObject& root = GameObject::Create(kHighGroundName);
    // For a field 40 wide this is -(20 + 5 + 4) = -29, which puts the platform between x -33 and
    // -25.
    const float x = -(fieldSize.x * 0.5f + kHighGroundGap + kHighGroundSize.x * 0.5f);
    root.transform().SetPosition({x, 0.f, 0.f});
    CreateBlock(root, "Platform", {0.f, kHighGroundSize.y * 0.5f, 0.f}, kHighGroundSize, kHighGroundColour);
    // The tier is half as high as the platform and sticks out 1.5 on all four sides, so the climb
    // is two rises of 0.25 instead of one of 0.5.
    const Vector3 tier{kHighGroundSize.x + 2.f * kStepWidth, kHighGroundSize.y * 0.5f,
                       kHighGroundSize.z + 2.f * kStepWidth};
    CreateBlock(root, "Step", {0.f, tier.y * 0.5f, 0.f}, tier, kHighGroundColour);
}

}  // namespace

void BuildLavaZones(Vector2 fieldSize) {
    const auto data = Resources::Load<game::LavaData_Qv>("Datas/Lava/FieldLava");
    GameObject& root = GameObject::Create(kLavaName);
    auto& manager = root.AddComponent<game::LavaManager_Qv>();
    // The manager is already in place at this point, so a world without the data keeps a manager
    // with no zones added, and no high ground.
    if (!data) {
        Debug::LogError("[Lava] no zone heights at 'Datas/Lava/FieldLava'; the world has no lava");
        return;
    }
    // The strip is taken off before halving. A field 40 wide gives zones 18 wide at x -11 and 11,
    // covering -20 to -2 and 2 to 20, with the 4 wide strip between them.
    const Vector2 size{(fieldSize.x - kDryStrip) * 0.5f, fieldSize.y};
    const float offset = (kDryStrip + size.x) * 0.5f;
    const float xs[] = {-offset, offset};
    for (int i = 0; i < 2; ++i) {
        const std::string index = std::to_string(i + 1);
        // Both lists grow in the same pass, so a zone and its preview share an index; keep the two
        // additions together.
        manager.lavaZones.emplace_back(&BuildZone(root, "LavaZone" + index, xs[i], size, data));
        manager.lavaPreviewZones.emplace_back(&BuildPreview(root, "LavaPreview" + index, xs[i], size));
    }
    BuildHighGround(fieldSize);
}

}  // namespace content
