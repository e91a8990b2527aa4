#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class PrimitiveShape { Box, Capsule, Sphere, Quad };

// What a model looks like until art exists: one primitive of a size (in the object's local units) and a
// colour, centred on its object (state only, for a renderer to draw).
class PrimitiveLook : public Component {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 size = Vector3::one;
    Color color = Color::white;
};

}  // namespace engine
