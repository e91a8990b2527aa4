#pragma once

namespace HjExtension::Animation {

// Where the object's starting point lies on its back-and-forth path.
enum class AnimPivot { Positive = 0, Center = 1, Negative = 2 };

}  // namespace HjExtension::Animation
