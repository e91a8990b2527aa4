#pragma once

#include "foundation/Scripts/Common/Singleton.h"

namespace game {

// The pet feature's scene singleton; the catalogue and the followers do the work.
class PetManagerVzd_Qv : public foundation::Singleton<PetManagerVzd_Qv> {};

}  // namespace game
