/*
 * Writes one look into the global render settings and the main light, and keeps at most one
 * spawned group of objects to go with it. SetSettings replaces the previous group through
 * CreateEnvGroup, so looks can follow each other without a return to the default.
 */
#include "game/Gameplay/Environment/EventEnvironment.h"

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderSettings.h"

namespace game {

void EventEnvironment::SetSettings(const EnvironmentSettings& settings) {
    engine::Debug::Log("Set setting");
    engine::RenderSettings::SetSkybox(settings.Skybox);
    engine::RenderSettings::SetFog(settings.UseFog);
    engine::RenderSettings::SetFogColor(settings.FogColor);
    engine::RenderSettings::SetAmbientLight(settings.AmbientColor);
    if (_light) _light->intensity = settings.LightIntensity;
    CreateEnvGroup(settings.EnvGroup);
}

void EventEnvironment::ReturnDefault() {
    DestroyCurrentGroup();
    SetSettings(defaultSettings);
}

void EventEnvironment::DestroyCurrentGroup() {
    if (currentEnv) engine::Destroy(*currentEnv);
    // Cleared at once, so a second call finds nothing to destroy.
    currentEnv.reset();
}

void EventEnvironment::CreateEnvGroup(const engine::Prefab& group) {
    // Comes before the test for a prefab: a look without a group must still remove the last look's
    // objects.
    DestroyCurrentGroup();
    if (!group) return;
    engine::GameObject* made = engine::Instantiate(group, &transform());
    if (!made) return;
    // The group takes this object's place, turn and size, whatever local transform the prefab was
    // saved with.
    made->transform().SetLocalPosition(engine::Vector3::zero);
    made->transform().SetLocalRotation(engine::Quaternion::identity);
    made->transform().SetLocalScale(engine::Vector3::one);
    currentEnv = engine::Ref<engine::GameObject>(made);
}

}  // namespace game
