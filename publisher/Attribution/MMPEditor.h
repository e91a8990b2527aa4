#pragma once

#include "engine/core/Component.h"

namespace publisher {

// An authoring marker of the attribution module; no behaviour at run time.
class MMPEditor : public engine::Component {};

}  // namespace publisher
