#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One corner of a UI graphic's mesh: in the graphic's own rectangle space (the pivot is the origin, canvas
// units), with the colour it is drawn in and where it samples the graphic's texture.
struct UIVertex {
    Vector3 position;
    Color color = Color::white;
    Vector2 uv0;
};

}  // namespace engine
