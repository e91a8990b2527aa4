#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"

namespace game {

// One look of a world scene: the main light, the ambient light, the sky, the fog and an optional group of
// objects that only this look shows.
struct EnvironmentSettings {
    float LightIntensity = 1.f;
    engine::Color AmbientColor{0.212f, 0.227f, 0.259f, 1.f};
    engine::MaterialPtr Skybox;
    bool UseFog = false;
    engine::Color FogColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Prefab EnvGroup;

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("LightIntensity", LightIntensity);
        reader.Read("AmbientColor", AmbientColor);
        reader.Read("Skybox", Skybox);
        reader.Read("UseFog", UseFog);
        reader.Read("FogColor", FogColor);
        reader.Read("EnvGroup", EnvGroup);
    }
};

}  // namespace game
