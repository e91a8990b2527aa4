#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LODGroup.h"

namespace foundation {

// An editor tool for naming level-of-detail objects; it does nothing at run time.
class LODEdit : public engine::Component {
public:
    engine::Ref<engine::LODGroup> lod;
    std::string levelName = "lod_level";
};

}  // namespace foundation
