#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Wave/TornadoKill_Qv.h"
#include "game/Wave/WaveGraphic_Qv.h"
#include "game/Wave/WaveKill_Qv.h"
#include "game/Wave/WaveShield_Qv.h"
#include "game/Wave/Wave_Qv.h"

namespace content {
namespace {
using namespace engine;

// A trigger box standing on the object's origin. Across the travel is local x, along it local z.
BoxCollider& AddVolume(GameObject& go, Vector3 size) {
    auto& volume = go.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(size);
    volume.SetCenter({0.f, size.y * 0.5f, 0.f});
    return volume;
}

// The carrier every disaster rides: its model hangs under "Main".
void BuildWave(GameObject& root) {
    auto& wave = root.AddComponent<game::Wave_Qv>();
    auto& graphic = root.AddComponent<game::WaveGraphic_Qv>();
    graphic.main = &CreateChild(root, "Main").transform();
    wave.graphic = graphic;
}

struct WaveLook {
    Vector3 size;  // across, high, along the travel
    Color colour;
};

// A wall of water and, a few metres ahead of it, the reach where a carrying player is offered the
// stop-lava booster.
void BuildWaveModel(GameObject& root, WaveLook look) {
    root.AddComponent<foundation::RecyclableObject>();
    AddVolume(root, look.size);
    root.AddComponent<game::WaveKill_Qv>();
    GameObject& body = CreateChild(root, "Body");
    body.transform().SetLocalPosition({0.f, look.size.y * 0.5f, 0.f});
    AddLook(body, Primitive::Box, look.size, look.colour);
    GameObject& ahead = CreateChild(root, "Warning");
    ahead.transform().SetLocalPosition({0.f, 0.f, kDisasterWarningReach * 0.5f});
    AddVolume(ahead, {look.size.x + 2.f, look.size.y, kDisasterWarningReach});
    ahead.AddComponent<game::WaveShield_Qv>();
}

// A funnel whose catch sets the player down on its own spot, from where he is thrown toward the centre.
void BuildTornado(GameObject& root) {
    constexpr Vector3 size{3.f, 6.f, 3.f};
    root.AddComponent<foundation::RecyclableObject>();
    AddVolume(root, size);
    auto& tornado = root.AddComponent<game::TornadoKill_Qv>();
    GameObject& target = CreateChild(root, "Target");
    tornado.target = &target.transform();
    GameObject& body = CreateChild(root, "Body");
    body.transform().SetLocalPosition({0.f, size.y * 0.5f, 0.f});
    AddLook(body, Primitive::Capsule, size, {0.55f, 0.6f, 0.65f, 0.8f});
}

}  // namespace

void RegisterDisasterPrefabs() {
    RegisterPrefab(kWavePrefab, BuildWave);
    RegisterPrefab(kSmallWavePrefab, [](GameObject& root) {
        BuildWaveModel(root, {{4.f, 2.f, 1.5f}, {0.3f, 0.6f, 1.f, 0.8f}});
    });
    RegisterPrefab(kTallWavePrefab, [](GameObject& root) {
        BuildWaveModel(root, {{6.f, 3.5f, 2.f}, {0.2f, 0.45f, 0.9f, 0.8f}});
    });
    RegisterPrefab(kGiantWavePrefab, [](GameObject& root) {
        BuildWaveModel(root, {{8.f, 5.f, 2.5f}, {0.1f, 0.3f, 0.8f, 0.85f}});
    });
    RegisterPrefab(kTornadoPrefab, BuildTornado);
}

}  // namespace content
