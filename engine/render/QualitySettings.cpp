/*
 * Keeps the LOD bias in a service of the current runtime, or in a static fallback when there is
 * none, so a value set outside a runtime is not seen inside one.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct QualityState : RuntimeService {
    float lodBias = 1.f;
};

QualityState& State() {
    static QualityState outsideRuntime;
    return Runtime::HasCurrent() ? Runtime::Current().Service<QualityState>() : outsideRuntime;
}
}  // namespace

float QualitySettings::lodBias() { return State().lodBias; }
void QualitySettings::SetLodBias(float value) { State().lodBias = std::max(value, 0.f); }

}  // namespace engine
