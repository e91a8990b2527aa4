/*
 * The two looks an animated screen element can take.
 */
#pragma once

namespace HjExtension::Animation {

enum class GraphicState { Visible = 0, Hidden = 1 };

}  // namespace HjExtension::Animation
