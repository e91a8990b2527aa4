#include "content/Builders/Disasters.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Player/FallZOne.h"
#include "game/Wave/DisasterGenerator_Qv.h"
#include "game/Wave/ListDisasterData_Qv.h"

namespace content {

using namespace engine;

namespace {

// The phases in turn: waves first, then a stretch led by the tornado.
constexpr const char* kPhases[] = {"Datas/Disasters/Swell", "Datas/Disasters/Gale"};

// The far start gives a player time to see a wave coming and keeps the five on the path spread out;
// the prefill stretch ends just short of the ground.
constexpr float kSpawnDistance = 500.f;
constexpr float kPrefillEndDistance = 10.f;
constexpr float kEndDistance = 10.f;

// Mostly the kind the player's speed points at, now and then the next one up, rarely two up.
AnimationCurve SpawnDistribution() {
    return AnimationCurve({Keyframe{-1.f, 0.f, 0.f, 0.f}, Keyframe{0.f, 1.f, 0.f, 0.f},
                           Keyframe{1.f, 0.35f, -0.4f, -0.4f}, Keyframe{2.f, 0.1f, -0.2f, -0.2f},
                           Keyframe{3.f, 0.f, 0.f, 0.f}});
}

void AddPoint(GameObject& root, game::DisasterGenerator_Qv& generator, const char* name, Vector3 at) {
    GameObject& point = CreateChild(root, name);
    point.transform().SetPosition(at);
    generator.movePoints.emplace_back(&point.transform());
}

// A tornado throws its catch a long way toward the centre, often clean over the walls: whoever falls
// off the ground lands back on the field.
void BuildFallNet(Vector2 groundSize) {
    constexpr float kDepth = 20.f;
    constexpr float kReach = 400.f;
    GameObject& net = GameObject::Create("FallNet");
    net.transform().SetPosition({0.f, -kDepth, 0.f});
    auto& volume = net.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({groundSize.x + kReach, 4.f, groundSize.y + kReach});
    GameObject& landing = GameObject::Create("FallNetLanding");
    landing.transform().SetPosition({0.f, 0.5f, 0.f});
    net.AddComponent<game::FallZOne>().teleportPoint = &landing.transform();
}

}  // namespace

void BuildDisasters(const ModeWorldLayout& layout, Vector2 groundSize) {
    const auto world = Resources::Load<game::WorldDataBrk_Qv>(layout.worldData);
    if (!world || !world->IsLvMode) return;
    GameObject& root = GameObject::Create(kDisasterGeneratorName);
    auto& generator = root.AddComponent<game::DisasterGenerator_Qv>();
    generator.waveTemplate = Prefab::Find(kWavePrefab);
    for (const char* phase : kPhases)
        generator.disasterDatas.push_back(Resources::Load<game::ListDisasterData_Qv>(phase));
    generator.ChangeTime = 40.f;
    generator.spawnCooldown = 2.f;
    generator.spawnDistribution = SpawnDistribution();
    const float west = -groundSize.x * 0.5f;
    const float east = groundSize.x * 0.5f;
    AddPoint(root, generator, "Spawn", {west - kSpawnDistance, 0.f, 0.f});
    AddPoint(root, generator, "PrefillEnd", {west - kPrefillEndDistance, 0.f, 0.f});
    AddPoint(root, generator, "End", {east + kEndDistance, 0.f, 0.f});
    BuildFallNet(groundSize);
}

}  // namespace content
