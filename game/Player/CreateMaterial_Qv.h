#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Authoring tool: names the materials made for a model's parts. No run-time behaviour.
class CreateMaterial_Qv : public engine::Component {
public:
    std::string suffixes;
};

}  // namespace game
