#pragma once

#include "engine/core/Component.h"

namespace game {

// Authoring tool that lays out a model's attachment points. No run-time behaviour.
class SlotCreator_Qv : public engine::Component {};

}  // namespace game
