/*
 * Turns a change of phase into a change of look. ChangeEnvironment picks the day or night data and
 * SetEnvironment hands it out: the ambient colour to a fade coroutine, the sky to the blender, the
 * light intensity to envConfig. Update then passes that intensity to lightAnim every frame.
 */
#include "game/Gameplay/Environment/EnvironmentManagerK37_Qv.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"
#include "game/Gameplay/Environment/CustomBlenderK37_Qv.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"

namespace game {

void EnvironmentManagerK37_Qv::Start() {
    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    // Applied directly because a phase announced before the subscription below would be missed.
    // With no day manager the scene counts as day.
    ChangeEnvironment(!dayTime || dayTime->IsDay());
    onChangeCycle =
        DayTimeManager_Qv::OnChangeCycle.Subscribe([this](bool isDay) { ChangeEnvironment(isDay); });
}

void EnvironmentManagerK37_Qv::ChangeEnvironment(bool isDay) {
    if (toggler) toggler->SetState(isDay);
    const auto& data = isDay ? dayData : nightData;
    if (data) SetEnvironment(*data);
}

void EnvironmentManagerK37_Qv::SetEnvironment(const EnvironmentDataK37_Qv& data) {
    DoAmbient(data.AmbientColor, kAmbientFade);
    if (auto* blender = CustomBlenderK37_Qv::Ins()) blender->ChangeSkybox(data.SkyboxTexture, timeBlend);
    envConfig.LightIntensity = data.LightIntensity;
}

void EnvironmentManagerK37_Qv::DoAmbient(engine::Color to, float duration) {
    // Only one fade may write the ambient light; an older one would pull it toward its own colour.
    if (current) StopCoroutine(current);
    current = {};
    // Also keeps a zero duration out of LerpAmbient, which divides by it.
    if (duration <= 0.f) {
        engine::RenderSettings::SetAmbientLight(to);
        return;
    }
    // Starts from the colour shown now, so a fade cut short continues without a jump.
    current = StartCoroutine(LerpAmbient(engine::RenderSettings::ambientLight(), to, duration));
}

engine::Routine EnvironmentManagerK37_Qv::LerpAmbient(engine::Color from, engine::Color to, float time) {
    float t = 0.f;
    while (true) {
        // With a 0.5 s fade, a 0.02 s frame adds 0.04, so the fade takes about 25 frames.
        t += engine::Time::deltaTime() / time;
        if (t >= 1.f) break;
        engine::RenderSettings::SetAmbientLight(engine::Color::Lerp(from, to, engine::Mathf::Clamp01(t)));
        co_await engine::NextFrame();
    }
    // The loop leaves before drawing its last step, so the exact end colour is set here.
    engine::RenderSettings::SetAmbientLight(to);
    current = {};
}

void EnvironmentManagerK37_Qv::Update() {
    if (lightAnim) lightAnim->targetIntensity = envConfig.LightIntensity;
    // The shortcuts need X held down: 1 shows day, 2 shows night. Only the look changes, not the
    // phase.
    if (!engine::Input::debugShortcuts() || !engine::Input::GetKey(engine::KeyCode::X)) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) ChangeEnvironment(true);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) ChangeEnvironment(false);
}

}  // namespace game
