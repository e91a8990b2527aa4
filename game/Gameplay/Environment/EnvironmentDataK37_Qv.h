#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace game {

// The look of day or of night: the sky, the main light's target and the ambient light.
class EnvironmentDataK37_Qv : public foundation::BaseData {
public:
    static constexpr int kSkyboxSize = 512;

    engine::Texture SkyboxTexture;  // a cubemap; JSON: its name
    float LightIntensity = 1.f;
    engine::Color AmbientColor{0.212f, 0.227f, 0.259f, 1.f};

    void Deserialize(const engine::DataReader& reader) override {
        BaseData::Deserialize(reader);
        std::string sky;
        reader.Read("SkyboxTexture", sky);
        if (!sky.empty())
            SkyboxTexture = engine::Texture(sky, kSkyboxSize, kSkyboxSize, engine::Texture::Shape::Cube);
        reader.Read("LightIntensity", LightIntensity);
        reader.Read("AmbientColor", AmbientColor);
    }
};

}  // namespace game
