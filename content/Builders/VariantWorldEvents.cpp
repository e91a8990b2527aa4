/*
 * Adds the day and night cycle, the weather and the seasonal theme to a world that is already in
 * the scene. The houses and the environment are looked up by name, so BuildVariantWorld has to run
 * first. The house centres are read once and shared by the lamps and the decor. Everything is
 * built in its daytime state, and the components receive both states, such as two materials or two
 * objects, to switch between later. A missing house row or block is logged and its dressing left
 * out, while the rest is still built.
 */
#include "content/Builders/VariantWorldEvents.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Builders/VariantWorld.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldEventSetup_Qv.h"
#include "variant/Scripts/InGame/Map/MaterialElement_Qv.h"
#include "variant/Scripts/InGame/Map/ObjectElement_Qv.h"
#include "variant/Scripts/InGame/Map/ThemeConfigEdit_Qv.h"
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr float kDayNightInterval = 360.f;  // until the remote value is fetched
constexpr float kWeatherHeight = 12.f;      // the effects fall from over the road
// The length of one emission cycle in seconds; the effect loops, so the weather isn't limited to
// it.
constexpr float kWeatherEmission = 10.f;
// From a height of 12, a particle has to fall at about 4 units a second to reach the ground in
// this time.
constexpr float kWeatherLifetime = 3.f;
// In front of each house, beside its open side and clear of the road where the conveyor runs.
constexpr Vector3 kLampOffset{3.2f, 0.f, kVariantHouseSize * 0.5f + 1.5f};
constexpr float kLampHeight = 3.f;
constexpr Vector3 kDecorOffset{-2.8f, 0.f, kVariantHouseSize * 0.5f + 1.2f};

const Color kBulbDay{0.75f, 0.75f, 0.7f};
const Color kBulbNight{1.f, 0.85f, 0.4f};
const Color kPumpkin{1.f, 0.5f, 0.05f};
const Color kStem{0.25f, 0.45f, 0.1f};
const Color kPot{0.6f, 0.35f, 0.2f};
const Color kFlower{1.f, 0.5f, 0.7f};
const Color kAmbient{0.45f, 0.45f, 0.5f};
const Color kMoonlight{0.45f, 0.5f, 0.75f};

// Gives the clip name in lower case: "Rain" becomes "weather_rain". The characters are taken as
// unsigned because std::tolower is undefined for negative values.
std::string SoundName(const char* weather) {
    std::string name = std::string("weather_") + weather;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Makes a look's material without an object to wear it: the shape goes in by name and the size as
// a vector, so the lit bulb can keep the shape and size of the unlit one.
MaterialPtr LookMaterial(const std::string& name, Primitive shape, Vector3 size, Color colour) {
    auto material = Material::Create(name, PrimitiveName(shape));
    material->SetColor(colour);
    material->SetVector(kLookSize, {size.x, size.y, size.z, 0.f});
    return material;
}

// The shape stays, the colour turns: a copy of the block's look, whose name still names its shape.
MaterialPtr Recoloured(const MaterialPtr& look, Color colour) {
    // A copy is needed because the original stays in use as the default look; colouring it
    // directly would change both states, and any other object that shares it.
    auto material = std::make_shared<Material>(*look);
    material->SetColor(colour);
    return material;
}

// Each house's centre; its open front faces +z.
std::vector<Vector3> HouseCentres() {
    std::vector<Vector3> centres;
    const GameObject* row = GameObject::Find(kVariantHousesName);
    if (!row) {
        // The empty list that follows makes the lamp and decor loops do nothing, so the world
        // still gets its sky, weather and theme colours.
        Debug::LogError("[VariantWorldEvents] the world has no houses to light and dress");
        return centres;
    }
    for (int i = 0; i < row->transform().childCount(); ++i)
        centres.push_back(row->transform().GetChild(i).position());
    return centres;
}

void BuildTimeEvents() {
    GameObject& go = GameObject::Create(kVariantWorldEventsName);
    go.AddComponent<variant::TimeEventManager_Qv>();
    auto& setup = go.AddComponent<variant::WorldEventSetup_Qv>();
    setup.dayNightInterval = kDayNightInterval;
    // Must agree with the state built below: sun on, moon and glows off, bulbs unlit.
    setup.isDay = true;
}

void BuildWeather(const VariantWorldEventsLayout& layout) {
    GameObject& go = GameObject::Create(kVariantWeatherName);
    go.SetActive(false);  // effects added to an active object would play at once
    auto& manager = go.AddComponent<variant::WeatherManager_Qv>();
    for (const VariantWeather& weather : layout.weathers) {
        GameObject& effectObject = CreateChild(go, weather.name);
        effectObject.transform().SetLocalPosition({0.f, kWeatherHeight, 0.f});
        auto& effect = effectObject.AddComponent<ParticleSystem>();
        // Together with the same setting on the sound, this keeps the weather still and silent
        // when the parent is made active at the end.
        effect.playOnAwake = false;
        effect.looping = true;
        effect.duration = kWeatherEmission;
        effect.startLifetime = kWeatherLifetime;
        auto& sound = effectObject.AddComponent<AudioSource>();
        sound.clip = AudioClip::Create(SoundName(weather.name), weather.soundLength);
        sound.loop = true;
        sound.playOnAwake = false;
        // The effect and its sound are stored as a pair, in the layout's order, so an index into
        // this list is also an index into the layout's weathers.
        manager.weatherObjects.push_back({&effect, &sound});
    }
    // Activated once every effect and sound is fully set up.
    go.SetActive(true);
}

// A post with a bulb that lights at night under the theme, and a glow that shines every night.
void BuildLamp(GameObject& parent, Vector3 at, int index) {
    GameObject& lamp = CreateChild(parent, "Lamp" + std::to_string(index));
    lamp.transform().SetLocalPosition(at);
    GameObject& post = CreateChild(lamp, "Post");
    post.transform().SetLocalPosition({0.f, kLampHeight * 0.5f, 0.f});
    AddLook(post, Primitive::Box, {0.2f, kLampHeight, 0.2f}, {0.2f, 0.2f, 0.25f});

    GameObject& bulb = CreateChild(lamp, "Bulb");
    // The bulb's centre is at 3.2 and its radius is 0.25, so its lower end dips 0.05 into the
    // post's top at 3 and no gap shows.
    bulb.transform().SetLocalPosition({0.f, kLampHeight + 0.2f, 0.f});
    const Vector3 bulbSize{0.5f, 0.5f, 0.5f};
    auto& renderer = AddLook(bulb, Primitive::Sphere, bulbSize, kBulbDay);
    auto& element = bulb.AddComponent<variant::MaterialElement_Qv>();
    element.isDay = true;
    element.rend = &renderer;
    element.slotIndex = 0;
    // Read after AddLook, which gives the renderer its day material.
    element.defaultMaterialSingle = renderer.sharedMaterial();
    element.eventMaterialSingle = LookMaterial("LampBulbLit", Primitive::Sphere, bulbSize, kBulbNight);

    GameObject& glow = CreateChild(lamp, "Glow");
    glow.transform().SetLocalPosition({0.f, kLampHeight, 0.f});
    auto& light = glow.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = kBulbNight;
    light.range = 8.f;
    glow.SetActive(false);  // day first
    // The switch is on the lamp and not on the glow, since a component on the glow would become
    // inactive along with it.
    auto& night = lamp.AddComponent<variant::ObjectElement_Qv>();
    night.isDay = true;
    night.objActive = &glow;
}

GameObject& BuildSkyLight(GameObject& parent, const char* name, Color colour, float intensity) {
    GameObject& go = CreateChild(parent, name);
    // The sun and the moon share this angle, so the shading keeps its direction when one replaces
    // the other.
    go.transform().SetRotation(Quaternion::Euler(50.f, -30.f, 0.f));
    auto& light = go.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = colour;
    light.intensity = intensity;
    return go;
}

// The sun by day and a pale moon at night, switched with the other day and night elements.
void BuildSky() {
    // One ambient colour serves both day and night; just the sun and the moon are handed to the
    // switch.
    RenderSettings::SetAmbientLight(kAmbient);
    GameObject& sky = GameObject::Create(kVariantSkyName);
    GameObject& sun = BuildSkyLight(sky, "Sun", Color{1.f, 0.97f, 0.9f}, 1.1f);
    GameObject& moon = BuildSkyLight(sky, "Moon", kMoonlight, 0.35f);
    moon.SetActive(false);  // day first
    auto& element = sky.AddComponent<variant::ObjectElement_Qv>();
    element.isDay = true;
    // Opposite roles in one element, so the two lights change over together and the scene isn't
    // lit by both.
    element.objActive = &moon;
    element.objectDeActive = &sun;
}

void BuildLamps(const std::vector<Vector3>& houses) {
    GameObject& root = GameObject::Create(kVariantLampsName);
    int index = 0;
    // Lamps are numbered from 1 in the order of the houses.
    for (const Vector3& house : houses) BuildLamp(root, house + kLampOffset, ++index);
}

void BuildPumpkin(GameObject& parent, Vector3 at, float size) {
    GameObject& pumpkin = CreateChild(parent, "Pumpkin");
    // The body is 0.8 of its size high, so raising it by 0.4 of the size rests it on the ground:
    // for size 0.8, a height of 0.64 and a centre at 0.32.
    pumpkin.transform().SetLocalPosition(at + Vector3{0.f, size * 0.4f, 0.f});
    AddLook(pumpkin, Primitive::Sphere, {size, size * 0.8f, size}, kPumpkin);
    GameObject& stem = CreateChild(pumpkin, "Stem");
    // For size 0.8 the stem spans 0.26 to 0.46 above the body's centre, while the body ends at
    // 0.32, so its foot is hidden inside the pumpkin.
    stem.transform().SetLocalPosition({0.f, size * 0.45f, 0.f});
    AddLook(stem, Primitive::Box, {size * 0.12f, size * 0.25f, size * 0.12f}, kStem);
}

void BuildFlowerPot(GameObject& parent, Vector3 at) {
    GameObject& pot = CreateChild(parent, "FlowerPot");
    pot.transform().SetLocalPosition(at + Vector3{0.f, 0.25f, 0.f});
    AddLook(pot, Primitive::Box, {0.5f, 0.5f, 0.5f}, kPot);
    GameObject& flower = CreateChild(pot, "Flower");
    // The flower's radius is 0.2, so its lower end is 0.25 above the pot's centre, exactly at the
    // pot's top.
    flower.transform().SetLocalPosition({0.f, 0.45f, 0.f});
    AddLook(flower, Primitive::Sphere, {0.4f, 0.4f, 0.4f}, kFlower);
}

// A theme look on a block of the environment: its own look by default, the theme's colour when on.
variant::MaterialElement_Qv* ThemeLook(const char* block, Color colour) {
    const GameObject* environment = GameObject::Find(kVariantEnvironmentName);
    Transform* found = environment ? environment->transform().Find(block) : nullptr;
    GameObject* go = found ? &found->gameObject() : nullptr;
    auto* renderer = go ? go->GetComponent<MeshRenderer>() : nullptr;
    // One check covers a missing environment, block, renderer or material, as each lookup above
    // passes a null on.
    if (!renderer || !renderer->sharedMaterial()) {
        Debug::LogErrorFormat("[VariantWorldEvents] no block '{}' to dress for the theme", block);
        return nullptr;
    }
    auto& element = go->AddComponent<variant::MaterialElement_Qv>();
    // False here but true on the lamps and the sky: this look follows the theme and not the time
    // of day.
    element.isDay = false;
    element.rend = renderer;
    element.slotIndex = 0;
    element.defaultMaterialSingle = renderer->sharedMaterial();
    element.eventMaterialSingle = Recoloured(renderer->sharedMaterial(), colour);
    return &element;
}

void BuildTheme(const VariantWorldEventsLayout& layout, const std::vector<Vector3>& houses) {
    GameObject& go = GameObject::Create(kVariantThemeName);
    GameObject& halloween = CreateChild(go, kHalloweenDecorName);
    GameObject& normal = CreateChild(go, kDefaultDecorName);
    for (const Vector3& house : houses) {
        const Vector3 at = house + kDecorOffset;
        BuildPumpkin(halloween, at, 0.8f);
        BuildPumpkin(halloween, at + Vector3{0.8f, 0.f, 0.3f}, 0.5f);
        // The pot has the same spot as the larger pumpkin, so the two decor roots are alternatives
        // and would overlap if both were shown.
        BuildFlowerPot(normal, at);
    }
    auto& theme = go.AddComponent<variant::ThemeConfigEdit_Qv>();
    theme.themeHalloween = &halloween;
    theme.themeDefault = &normal;
    // The names must match the blocks that BuildVariantWorld puts under the environment; a name
    // that isn't found leaves that block in its usual colour.
    const std::pair<const char*, Color> blocks[] = {{"Ground", layout.themeGroundColour},
                                                    {"WallFront", layout.themeWallColour},
                                                    {"WallBack", layout.themeWallColour},
                                                    {"WallEast", layout.themeWallColour},
                                                    {"WallWest", layout.themeWallColour}};
    for (const auto& [block, colour] : blocks) {
        // Blocks that weren't found are left out, so the theme's list has no null entries.
        if (auto* element = ThemeLook(block, colour)) theme.materialElement.emplace_back(element);
    }
}

}  // namespace

void BuildVariantWorldEvents(const VariantWorldEventsLayout& layout) {
    // Read at the time of the call, so houses added to the row afterwards get no lamp or decor.
    const std::vector<Vector3> houses = HouseCentres();
    BuildTimeEvents();
    BuildSky();
    BuildWeather(layout);
    BuildLamps(houses);
    BuildTheme(layout, houses);
}

}  // namespace content
