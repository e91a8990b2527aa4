#pragma once

#include "engine/core/Component.h"

namespace engine {

class Graphic;
class VertexHelper;

// Rewrites the mesh of the graphic on its object just before it is drawn (gradients, shadows, outlines).
// Enabled effects run in the order they were added, each on what the one before it left; the graphic's
// own vertices stay as built, so an effect changed or switched off shows at the next draw.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

protected:
    // The graphic beside this effect, or null.
    Graphic* graphic() const;
};

}  // namespace engine
