#pragma once

#include "character_template/Scripts/Base/EventVariableTqoQx.h"

namespace variant {

// A value that announces every write, also one that leaves it unchanged: the template's own.
template <typename T>
using EventVariable_Qv = EventVariableTqoQx<T>;

}  // namespace variant
