#pragma once

#include <string>
#include <vector>

#include "engine/resources/ScriptableObject.h"

namespace ZdBot {

// Names for bots (data asset).
class NameDatas : public engine::ScriptableObject {
public:
    std::vector<std::string> Names;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace ZdBot
