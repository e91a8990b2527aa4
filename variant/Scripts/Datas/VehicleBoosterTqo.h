#pragma once

#include "variant/Scripts/Datas/JetpackBooster_Qv.h"

namespace variant {

// Any other vehicle as a booster: mounted and taken off as the jetpack is.
class VehicleBoosterTqo : public JetpackBooster_Qv {};

}  // namespace variant
