#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

// The scene's look around its objects: the sky, fog and ambient light. Fresh with each runtime.
class RenderSettings {
public:
    static const MaterialPtr& skybox();
    static void SetSkybox(MaterialPtr material);
    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(Color color);
    static float fogDensity();
    static void SetFogDensity(float density);
    static Color ambientLight();
    static void SetAmbientLight(Color color);
};

}  // namespace engine
