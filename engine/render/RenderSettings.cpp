/*
 * Forwards each getter and setter to one state object, picked anew on every call: the current
 * runtime's service, or a static fallback when no runtime is current.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Held by the runtime so that each test, and each launch, starts from the defaults.
struct RenderState : RuntimeService {
    // Null until a sky is set.
    MaterialPtr skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    float fogDensity = 0.01f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.f};
};

RenderState& State() {
    // Lives until the process ends, so values set here persist between runtimes but do not carry
    // into them.
    static RenderState outsideRuntime;
    return Runtime::HasCurrent() ? Runtime::Current().Service<RenderState>() : outsideRuntime;
}
}  // namespace

// The reference points into the held state, so a later SetSkybox changes what it shows; copy the
// handle to keep the material.
const MaterialPtr& RenderSettings::skybox() { return State().skybox; }
void RenderSettings::SetSkybox(MaterialPtr material) { State().skybox = std::move(material); }
bool RenderSettings::fog() { return State().fog; }
void RenderSettings::SetFog(bool enabled) { State().fog = enabled; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::SetFogColor(Color color) { State().fogColor = color; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::SetFogDensity(float density) { State().fogDensity = density; }
Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { State().ambientLight = color; }

}  // namespace engine
