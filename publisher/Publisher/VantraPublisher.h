#pragma once

#include "foundation/Scripts/Common/Singleton.h"

namespace publisher {

// Holds only authoring menu entries; no behaviour at run time.
class VantraPublisher : public foundation::Singleton<VantraPublisher> {};

}  // namespace publisher
