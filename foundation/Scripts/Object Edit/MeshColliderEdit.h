#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace HjExtension {

// An editor tool that gives mesh renderers their mesh colliders; it does nothing at run time.
class MeshColliderEdit : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
};

}  // namespace HjExtension
