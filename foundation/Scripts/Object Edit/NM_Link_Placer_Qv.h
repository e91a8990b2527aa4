#pragma once

#include "engine/core/Component.h"

namespace ZdBot {

// An editor tool for placing navigation links; it has no fields and does nothing at run time.
class NM_Link_Placer_Qv : public engine::Component {};

}  // namespace ZdBot
