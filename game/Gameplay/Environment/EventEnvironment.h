#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Environment/EnvironmentSettings.h"

namespace game {

// Where the looks of day and of the night events are put on the scene.
class EventEnvironment : public engine::Component {
public:
    EnvironmentSettings defaultSettings;  // the day look
    engine::Ref<engine::Light> _light;
    engine::Ref<engine::GameObject> currentEnv;

    void SetSettings(const EnvironmentSettings& settings);
    void ReturnDefault();
    void DestroyCurrentGroup();
    void CreateEnvGroup(const engine::Prefab& group);
};

}  // namespace game
