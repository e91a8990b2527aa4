#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Gameplay/Environment/EnvironmentDataK37_Qv.h"
#include "game/Gameplay/Environment/EnvironmentLightK37_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

struct LightConfig {
    float FogDensity = 0.f;
    float LightIntensity = 0.f;  // the main light's current target
};

// Follows day and night with the scene's look: fades the ambient light, blends the sky and steers the
// main light; its toggler shows the day-only or night-only objects.
class EnvironmentManagerK37_Qv : public foundation::Singleton<EnvironmentManagerK37_Qv> {
public:
    static constexpr float kAmbientFade = 0.5f;  // seconds

    float timeBlend = 2.f;
    engine::Ref<EnvironmentLightK37_Qv> lightAnim;
    std::shared_ptr<EnvironmentDataK37_Qv> dayData;
    std::shared_ptr<EnvironmentDataK37_Qv> nightData;
    engine::Ref<TogglerGroup_Qv> toggler;  // open: day, closed: night
    LightConfig envConfig;
    engine::Coroutine current;

    void ChangeEnvironment(bool isDay);
    void SetEnvironment(const EnvironmentDataK37_Qv& data);
    void DoAmbient(engine::Color to, float duration);
    engine::Routine LerpAmbient(engine::Color from, engine::Color to, float time);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Subscription onChangeCycle;
};

}  // namespace game
