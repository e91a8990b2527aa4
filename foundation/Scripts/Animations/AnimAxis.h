/*
 * Names the local axis that a yoyo path runs along.
 */
#pragma once

namespace HjExtension::Animation {

enum class AnimAxis { X = 0, Y = 1, Z = 2 };

}  // namespace HjExtension::Animation
