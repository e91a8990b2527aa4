#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks an object as a worker pick-up point; it carries no behaviour of its own.
class WorkerPickerBrk_Qv : public engine::Component {};

}  // namespace game
