#pragma once

#include <string>

#include "foundation/Scripts/Common/Singleton.h"

namespace HjExtension::Common {

// A development aid with no behaviour in the game build: where screenshots would go.
class TakeScreenShot : public foundation::Singleton<TakeScreenShot> {
public:
    std::string path = "D:/Screenshots";
};

}  // namespace HjExtension::Common
