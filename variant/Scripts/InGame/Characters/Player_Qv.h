#pragma once

#include "engine/core/Component.h"

namespace variant {

// The player of the conveyor game: the one component that the scene objects it touches, the bots that
// chase it and the volumes that push it are handed.
class Player_Qv : public engine::Component {};

}  // namespace variant
