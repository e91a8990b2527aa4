#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The stand-in shapes a world without art assets is drawn with. A material whose shader, or else whose
// own name, is one of "Box", "Capsule", "Sphere", "Quad" draws its renderer as that shape, sized by its
// "_Size" vector (metres, centred on the object); a capsule stands on y, as tall as y and as wide as the
// wider of x and z; a quad lies across the two largest axes of its size.
enum class PrimitiveShape { Box, Capsule, Sphere, Quad };

inline constexpr std::string_view kPrimitiveSizeProperty = "_Size";

inline std::optional<PrimitiveShape> PrimitiveShapeOf(std::string_view shaderName) {
    if (shaderName == "Box") return PrimitiveShape::Box;
    if (shaderName == "Capsule") return PrimitiveShape::Capsule;
    if (shaderName == "Sphere") return PrimitiveShape::Sphere;
    if (shaderName == "Quad") return PrimitiveShape::Quad;
    return std::nullopt;
}

}  // namespace engine
