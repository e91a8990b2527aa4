/*
 * Adds frame time times speed to a hue and writes the colour to the light that Start finds on its
 * own object; at speed 1 a full cycle takes one second.
 */
#include "game/Gameplay/Worker/HueLight_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void HueLight_Qv::Start() { mainLight = gameObject().GetComponent<engine::Light>(); }

void HueLight_Qv::Update() {
    hue = AdvanceHue(hue, engine::Time::deltaTime() * speed);
    if (mainLight) mainLight->color = engine::Color::HSVToRGB(hue, 1.f, 1.f);
}

}  // namespace game
