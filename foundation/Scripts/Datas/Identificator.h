#pragma once

#include <string>

#include "engine/core/Component.h"

namespace foundation {

// A stable text identity for a scene object, authored with it.
class Identificator : public engine::Component {
public:
    std::string UniqueID;

    // A new random 128-bit ID: 32 lower-case hex digits.
    void ResetID();
};

}  // namespace foundation
