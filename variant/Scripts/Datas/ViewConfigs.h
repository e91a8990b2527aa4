#pragma once

#include "engine/resources/DataReader.h"

namespace variant {

// The view settings handed out by the gameplay manager; nothing to set in this build.
struct ViewConfigs {
    void Deserialize(const engine::DataReader& /*reader*/) {}
};

}  // namespace variant
