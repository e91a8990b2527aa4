#pragma once

#include <vector>

#include "foundation/Packages/Extension/Tutorial/ClickTutorialData.h"

namespace foundation {

// The steps of a tutorial, in order.
struct ListClickTutorialData {
    std::vector<ClickTutorialData> Steps;

    void Deserialize(const engine::DataReader& reader) { reader.Read("Steps", Steps); }
};

}  // namespace foundation
