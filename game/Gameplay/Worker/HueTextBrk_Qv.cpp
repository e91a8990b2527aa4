/*
 * Applies the light's hue step to a text; while no text is set, the hue still advances.
 */
#include "game/Gameplay/Worker/HueTextBrk_Qv.h"

#include "engine/core/Time.h"

namespace game {

void HueTextBrk_Qv::Update() {
    hue = AdvanceHue(hue, engine::Time::deltaTime() * speed);
    if (text) text->color = engine::Color::HSVToRGB(hue, 1.f, 1.f);
}

}  // namespace game
