/*
 * Sets up what goes on over a mode world's field: the worker spawner and the trigger zone around
 * it. BuildWorkerField loads the world data and passes it to BuildGenerator, which picks the
 * worker count and the spawn layout from its mode flags; AddSpawnPoints then lays fixed points
 * unless the world is a jump world. BuildStealZone needs only the field's size. All positions are
 * worked out around the world origin, so the field has to be centred there.
 */
#include "content/Builders/WorkerField.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/StealZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr float kPointSpacing = 3.5f;  // between fixed spawn points
constexpr float kZoneMargin = 1.f;     // the steal zone reaches this far past the field's edge
constexpr float kZoneHeight = 3.f;

// Weights of the qualities Normal .. Hacker; the night qualities only ever come from their events.
const std::vector<float> kRareWorkerRate = {70.f, 15.f, 7.f, 5.f, 1.f, 0.f, 0.f, 0.f, 0.f, 0.f};

// Fills centred rows from the low x side, so a short last row leaves its gaps at high x. With a
// field 20 wide and 12 points, 20 / 3.5 gives 5 columns and (12 + 4) / 5 gives 3 rows; x runs from
// -7 to 7 and the last row holds 2 points.
void AddSpawnPoints(game::WorkerGeneratorBrk_Qv& generator, GameObject& root, Vector2 fieldSize, int count) {
    // At least one column even on a field narrower than the spacing, because the lines below
    // divide by this number.
    const int columns = std::max(1, static_cast<int>(fieldSize.x / kPointSpacing));
    const int rows = std::max(1, (count + columns - 1) / columns);
    // Rows share the whole depth, which puts the outer ones half a gap inside the edge: a depth of
    // 30 in 3 rows gives z = -10, 0 and 10.
    const float rowGap = fieldSize.y / static_cast<float>(rows);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        GameObject& point = CreateChild(root, "SpawnPoint" + std::to_string(i + 1));
        point.transform().SetLocalPosition(
            {(static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * kPointSpacing, 0.f,
             (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * rowGap});
        generator.spawnPoints.emplace_back(&point.transform());
    }
}

void BuildGenerator(const ModeWorldLayout& layout, const game::WorldDataBrk_Qv* world) {
    GameObject& root = GameObject::Create(kWorkerGeneratorName);
    auto& generator = root.AddComponent<game::WorkerGeneratorBrk_Qv>();
    const bool lava = world && world->IsLvMode;
    // A jump world is one with neither flag set. Without world data both lava and jump are false,
    // so the field falls back to the small worker count and fixed points.
    const bool jump = world && !world->IsLvMode && !world->IsJvMode;
    generator.maxWorkerNumb = lava ? kLavaFieldWorkers : kSmallFieldWorkers;
    generator.timeRecycle = 60.f;
    if (world) {
        generator.WorkerData_Qv = world->Workers;
        // The list is checked first because front() on an empty vector is undefined; LuckyData
        // then keeps its default.
        if (world->LuckyWorkers && !world->LuckyWorkers->Datas.empty())
            generator.LuckyData = world->LuckyWorkers->Datas.front();
    }
    generator.luckyRate = 0.01f;
    generator.luckyPity = {80, 0};
    generator.eventRate = 0.25f;
    generator.eventPity = {8, 0};
    generator.RareWorkerRate = kRareWorkerRate;
    generator.rarePities = {{game::WorkerQualityLava::Gold, {12, 0}},
                            {game::WorkerQualityLava::Diamond, {30, 0}},
                            {game::WorkerQualityLava::God, {60, 0}},
                            {game::WorkerQualityLava::Radioactive, {150, 0}}};
    // The rectangle of grid mode, and where the keeper and the guides read the field's extent.
    generator.rangeX = layout.fieldSize.x * 0.5f - 1.f;
    generator.rangeZ = layout.fieldSize.y * 0.5f - 1.f;
    generator.useFixedSpawnPoints = !jump;
    if (jump) {
        generator.xSegmentCount = 6;
        generator.zoneZSegment = 4;
        generator.zSegmentCount = 8;
        generator.nearestStartIndex = 2;
        generator.spawnRange = 1;
    } else {
        // One point for each worker the field may hold, so maxWorkerNumb must be set before this
        // call.
        AddSpawnPoints(generator, root, layout.fieldSize, generator.maxWorkerNumb);
    }
}

void BuildStealZone(const ModeWorldLayout& layout) {
    GameObject& zone = GameObject::Create(kStealZoneName);
    zone.transform().SetPosition({0.f, kZoneHeight * 0.5f, 0.f});
    zone.AddComponent<game::StealZoneBrk_Qv>();
    auto& volume = zone.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    // The margin counts twice because it applies on both sides: a field 20 wide gets a zone 22
    // wide.
    volume.SetSize(
        {layout.fieldSize.x + 2.f * kZoneMargin, kZoneHeight, layout.fieldSize.y + 2.f * kZoneMargin});
}

}  // namespace

void BuildWorkerField(const ModeWorldLayout& layout) {
    const auto world = Resources::Load<game::WorldDataBrk_Qv>(layout.worldData);
    BuildGenerator(layout, world.get());
    BuildStealZone(layout);
}

}  // namespace content
