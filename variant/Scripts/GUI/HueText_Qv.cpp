/*
 * Turns the hue by the frame's time and recolours the text.
 */
#include "variant/Scripts/GUI/HueText_Qv.h"

#include "engine/core/Time.h"
#include "engine/math/Color.h"

namespace variant {

void HueText_Qv::Update() {
    hue += engine::Time::deltaTime() * speed;
    // At speed 1, a hue of 0.98 and a frame of 0.05 s give 1.03, wrapped to 0.03.
    if (hue > 1.f) hue -= 1.f;
    if (text) text->color = engine::Color::HSVToRGB(hue, 1.f, 1.f);
}

}  // namespace variant
