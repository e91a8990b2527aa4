#pragma once

#include <string>

namespace variant {

// A pet as a saved list would keep it: its ID.
struct SavePetData {
    std::string DataId;
};

}  // namespace variant
