/*
 * Stands up the objects of day and night and wires them to each other by reference. The sun comes
 * first, because the cycle takes its light for the event environment and the look takes the
 * smoother sitting on the same object. The cycle, the sky blender and the lamps are assembled on
 * inactive objects and switched on once their fields are filled. Lamps and board decor draw on one
 * table of night colours, so a night has the same colour in both.
 */
#include "content/Builders/DayNightWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Builders/WorkerField.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "game/Gameplay/Environment/CustomBlenderK37_Qv.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Environment/DoLightIntensity_Qv.h"
#include "game/Gameplay/Environment/EnvironmentManagerK37_Qv.h"
#include "game/Gameplay/Environment/EventEnvironment.h"
#include "game/Gameplay/Environment/PointLightController_Qv.h"
#include "game/Gameplay/Event/EventDecor_Qv.h"
#include "game/Gameplay/Event/EventMaterial.h"
#include "game/Gameplay/Event/NoticeBoard_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {

using namespace engine;
using game::WorkerQualityLava;

namespace {

// Day and night add up to a cycle of 90, two thirds of it day.
constexpr float kDayLength = 60.f;
constexpr float kNightLength = 30.f;
constexpr float kSavePeriod = 5.f;
constexpr float kSkyBlend = 2.f;
constexpr float kLampHeight = 3.f;
constexpr float kLampSpacing = 2.f;
constexpr float kFarLampDistance = 50.f;
constexpr float kLampIntensity = 1.5f;

const Color kDayAmbient{0.78f, 0.82f, 0.88f, 1.f};

// A night and its colour, read both for the lamps' glass and for the decor spheres.
struct EventGlow {
    WorkerQualityLava quality;
    Color colour;
};
// A new row brings a lamp material and a decor sphere with it. Normal has no row: the lamps'
// default material and the board's own first entry cover it.
constexpr EventGlow kEventGlows[] = {
    {WorkerQualityLava::Lava, {1.f, 0.45f, 0.1f, 1.f}},
    {WorkerQualityLava::Heaven, {1.f, 0.95f, 0.7f, 1.f}},
    {WorkerQualityLava::Carnival, {1.f, 0.4f, 0.8f, 1.f}},
    {WorkerQualityLava::Neon, {0.3f, 0.9f, 1.f, 1.f}},
    {WorkerQualityLava::Hacker, {0.2f, 1.f, 0.4f, 1.f}},
};

// The sphere's size travels in the material, not in the transform. Materials swapped on one lamp
// therefore need the same size, or the glass would grow or shrink along with the colour change.
MaterialPtr GlowMaterial(const std::string& name, Color colour) {
    auto material = Material::Create(name, PrimitiveName(Primitive::Sphere));
    material->SetColor(colour);
    material->SetVector(kLookSize, {0.6f, 0.6f, 0.6f, 0.f});
    return material;
}

Light& BuildSun() {
    GameObject& go = GameObject::Create("Sun");
    go.transform().SetRotation(Quaternion::Euler(50.f, -30.f, 0.f));
    auto& sun = go.AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.intensity = 1.1f;
    auto& smoother = go.AddComponent<game::EnvironmentLightK37_Qv>();
    smoother._light = Ref<Light>(&sun);
    smoother.intensityUpdateSpeed = 1.5f;
    // Starts at the light's own intensity, so the smoother has no gap to close at first. The
    // cycle's default settings repeat the same 1.1, so change the two together.
    smoother.targetIntensity = sun.intensity;
    return sun;
}

void BuildCycle(Light& sun) {
    GameObject& go = GameObject::Create(kDayTimeName);
    go.SetActive(false);  // the manager's set-up reads the values below
    // Environment and manager share this object, so one activation starts both, with the manager
    // already pointing at its environment.
    auto& environment = go.AddComponent<game::EventEnvironment>();
    environment._light = Ref<Light>(&sun);
    environment.defaultSettings.LightIntensity = 1.1f;
    environment.defaultSettings.AmbientColor = kDayAmbient;
    environment.defaultSettings.Skybox = Material::Create("SkyDay", "Skybox/Cubemap");
    auto& manager = go.AddComponent<game::DayTimeManager_Qv>();
    manager.dayConfig.TotalTime = kDayLength;
    manager.nightConfig.TotalTime = kNightLength;
    manager.saveCycleTimer.timeDelay = kSavePeriod;
    manager.events = Resources::Load<game::ListEventData>(kEventListPath);
    manager.environment = Ref<game::EventEnvironment>(&environment);
    go.SetActive(true);
}

void BuildLook(Light& sun) {
    GameObject& sky = GameObject::Create("Sky");
    // Off until the blend material, the default texture and the ease are set, so the blender
    // doesn't wake up with empty fields.
    sky.SetActive(false);
    auto& blender = sky.AddComponent<game::CustomBlenderK37_Qv>();
    blender.blendMaterial = Material::Create("SkyBlend", "Skybox/CubemapBlend");
    blender.defaultTexture = Texture("SkyDay", game::EnvironmentDataK37_Qv::kSkyboxSize,
                                     game::EnvironmentDataK37_Qv::kSkyboxSize, Texture::Shape::Cube);
    blender.blendEase = Ease::InOutSine;
    sky.SetActive(true);

    GameObject& go = GameObject::Create("EnvironmentLook");
    auto& look = go.AddComponent<game::EnvironmentManagerK37_Qv>();
    look.timeBlend = kSkyBlend;
    // Reads back the smoother that BuildSun put on the sun's object, so that component has to
    // exist before this runs.
    look.lightAnim =
        Ref<game::EnvironmentLightK37_Qv>(sun.gameObject().GetComponent<game::EnvironmentLightK37_Qv>());
    look.dayData = Resources::Load<game::EnvironmentDataK37_Qv>("Datas/Environment/Day");
    look.nightData = Resources::Load<game::EnvironmentDataK37_Qv>("Datas/Environment/Night");
    // The sun's disc by day, the moon by night, high over the far wall.
    auto& toggler = go.AddComponent<game::TogglerGroup_Qv>();
    // Both discs hang at the same point, 40 up and 80 along z from the look's object. Their
    // opposite flags let one state of the group pick between them.
    const struct {
        const char* name;
        bool day;
        Color colour;
    } discs[] = {{"SunDisc", true, {1.f, 0.9f, 0.5f, 1.f}}, {"MoonDisc", false, {0.85f, 0.9f, 1.f, 1.f}}};
    for (const auto& disc : discs) {
        GameObject& body = CreateChild(go, disc.name);
        body.transform().SetLocalPosition({0.f, 40.f, 80.f});
        AddLook(body, Primitive::Sphere, {8.f, 8.f, 8.f}, disc.colour);
        auto& member = body.AddComponent<game::ActiveToggler_Qv>();
        member.activeOnOpen = disc.day;
        toggler.toggles.emplace_back(&member);
    }
    look.toggler = Ref<game::TogglerGroup_Qv>(&toggler);
}

// The near grid comes first, then the far three, and the lamps are numbered in this order. The
// first place is (-2, 3, -2), the fifth is the middle (0, 3, 0), and Lamp10 to Lamp12 are the far
// ones at x = -50, x = 50 and z = -50. The counts have to agree with kNearLamps and kFarLamps.
std::vector<Vector3> LampPlaces() {
    std::vector<Vector3> places;
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            places.push_back(
                {static_cast<float>(x) * kLampSpacing, kLampHeight, static_cast<float>(z) * kLampSpacing});
        }
    }
    places.push_back({-kFarLampDistance, kLampHeight, 0.f});
    places.push_back({kFarLampDistance, kLampHeight, 0.f});
    places.push_back({0.f, kLampHeight, -kFarLampDistance});
    return places;
}

// The lamps' glass wears the running night's colour; the culler keeps the nearest lit.
void BuildLamps() {
    GameObject& root = GameObject::Create(kPointLightsName);
    // Stays off while the loops below fill the dresser's materials and renderers and the culler's
    // lights; switched on earlier, both components would start with empty lists.
    root.SetActive(false);
    auto& culler = root.AddComponent<game::PointLightController_Qv>();
    auto& dresser = root.AddComponent<game::EventMaterial>();
    dresser.defaultMaterial = GlowMaterial("LampDay", {1.f, 0.95f, 0.8f, 1.f});
    for (const EventGlow& glow : kEventGlows) {
        dresser.eventMaterials.push_back(
            {glow.quality, GlowMaterial("Lamp" + std::string(game::ToString(glow.quality)), glow.colour)});
    }
    int index = 0;
    for (const Vector3& place : LampPlaces()) {
        GameObject& lamp = CreateChild(root, "Lamp" + std::to_string(++index));
        lamp.transform().SetLocalPosition(place);
        auto& glass = lamp.AddComponent<MeshRenderer>();
        glass.SetSharedMaterial(dresser.defaultMaterial);
        // The glass goes to the dresser and the point light, further down, to the culler, so a
        // lamp's colour and its light are handled apart from each other.
        dresser.targetRenderers.emplace_back(&glass);
        auto& light = lamp.AddComponent<Light>();
        light.type = LightType::Point;
        light.range = 10.f;
        light.intensity = kLampIntensity;
        auto& fade = lamp.AddComponent<game::DoLightIntensity_Qv>();
        fade.light = Ref<Light>(&light);
        // Shares the constant with the light itself, so the fade's level and the starting
        // intensity can't drift apart.
        fade.Intensity = kLampIntensity;
        culler.lights.emplace_back(&light);
    }
    root.SetActive(true);
}

// Beside the field's east edge: the board, and under it the decor of the day and of each night.
void BuildBoard(const ModeWorldLayout& layout) {
    GameObject& go = GameObject::Create(kNoticeBoardName);
    // Half the field's width plus 2: a field 40 wide puts the board at x = 22.
    go.transform().SetPosition({layout.fieldSize.x * 0.5f + 2.f, 0.f, 0.f});
    go.transform().SetRotation(Quaternion::Euler(0.f, -90.f, 0.f));
    AddLook(CreateChild(go, "Panel"), Primitive::Box, {3.f, 2.f, 0.2f}, {0.35f, 0.25f, 0.15f, 1.f})
        .transform()
        .SetLocalPosition({0.f, 3.f, 0.f});
    GameObject& name = CreateChild(go, "NameText");
    // The panel is 0.2 thick, so its face lies at z = -0.1 and text at -0.15 floats just in front
    // of it. A thicker panel needs the texts moved out too.
    name.transform().SetLocalPosition({0.f, 3.6f, -0.15f});
    GameObject& time = CreateChild(go, "TimeText");
    time.transform().SetLocalPosition({0.f, 2.5f, -0.15f});
    GameObject& icon = CreateChild(go, "Icon");
    icon.transform().SetLocalPosition({0.f, 5.f, 0.f});
    auto& board = go.AddComponent<game::NoticeBoard_Qv>();
    board.nameText = Ref<TextMesh>(&name.AddComponent<TextMesh>());
    board.timeText = Ref<TextMesh>(&time.AddComponent<TextMesh>());
    board.icon = Ref<SpriteRenderer>(&icon.AddComponent<SpriteRenderer>());
    board.iconImg = Ref<GameObject>(&icon);

    // Normal leads the row, followed by the nights of the table.
    std::vector<EventGlow> decors{{WorkerQualityLava::Normal, {0.95f, 0.85f, 0.2f, 1.f}}};
    decors.insert(decors.end(), std::begin(kEventGlows), std::end(kEventGlows));
    // Six spheres run from -2.5 to 2.5 in steps of 1, centred on the board, with a gap of 0.2
    // between spheres 0.8 wide. The start doesn't follow the table's length: seven entries would
    // need -3 to stay centred.
    float offset = -2.5f;
    for (const EventGlow& decor : decors) {
        GameObject& holder = CreateChild(go, "Decor" + std::string(game::ToString(decor.quality)));
        GameObject& main = CreateChild(holder, "Main");
        // A height of 0.4 is half the sphere's, so it rests on the ground.
        main.transform().SetLocalPosition({offset, 0.4f, 0.f});
        AddLook(main, Primitive::Sphere, {0.8f, 0.8f, 0.8f}, decor.colour);
        // The component sits on the holder and points at the child, so the sphere can be switched
        // off without switching off the component too.
        auto& component = holder.AddComponent<game::EventDecor_Qv>();
        component.quality = decor.quality;
        component.main = Ref<GameObject>(&main);
        offset += 1.f;
    }
}

}  // namespace

void BuildDayNight(const ModeWorldLayout& layout) {
    Light& sun = BuildSun();
    BuildCycle(sun);
    BuildLook(sun);
    BuildLamps();
    BuildBoard(layout);
}

}  // namespace content
