#pragma once

namespace engine {

// With CullCompletely an animator whose object is not visible does not advance (nor fire events).
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

}  // namespace engine
