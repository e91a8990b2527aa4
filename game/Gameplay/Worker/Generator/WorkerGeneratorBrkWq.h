#pragma once

#include "foundation/Scripts/Common/Singleton.h"

namespace game {

// The jump world's spawner slot; it spawns nothing of its own.
class WorkerGeneratorBrkWq : public foundation::Singleton<WorkerGeneratorBrkWq> {};

}  // namespace game
