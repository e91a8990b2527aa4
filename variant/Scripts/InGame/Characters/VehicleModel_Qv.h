#pragma once

#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace variant {

// A pooled piece of a vehicle, worn on a mount point of a character model.
class VehicleModel_Qv : public foundation::RecyclableObject {};

}  // namespace variant
