#pragma once

#include <functional>

#include "engine/core/Runtime.h"

namespace testsupport {

// Steps `runtime` frame by frame, letting real time pass for the HTTP transfers between frames, until
// `done` holds or `realSeconds` of wall time have gone by. Returns whether `done` held.
bool StepUntilAnswered(engine::Runtime& runtime, const std::function<bool()>& done, double realSeconds = 5.0,
                       float frame = 1.f / 60.f);

}  // namespace testsupport
