#pragma once

namespace engine {

// Normal follows the scaled clock; UnscaledTime runs on through a pause; AnimatePhysics steps with the
// fixed steps.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

}  // namespace engine
