#pragma once

namespace engine {

// How a positioned source's volume falls off between its minimum and maximum distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

}  // namespace engine
