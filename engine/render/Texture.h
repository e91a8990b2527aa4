#pragma once

#include <string>
#include <utility>

namespace engine {

// An image a material samples, as a named handle with a size: content names its textures and every
// one is drawable as a flat colour until there are pixels. A nameless texture is none.
class Texture {
public:
    enum class Shape { Flat, Cube };

    Texture() = default;
    Texture(std::string name, int width, int height, Shape shape = Shape::Flat)
        : textureName(std::move(name)), w(width), h(height), textureShape(shape) {}

    const std::string& name() const { return textureName; }
    int width() const { return w; }
    int height() const { return h; }
    Shape shape() const { return textureShape; }
    explicit operator bool() const { return !textureName.empty(); }
    friend bool operator==(const Texture&, const Texture&) = default;

private:
    std::string textureName;
    int w = 0;
    int h = 0;
    Shape textureShape = Shape::Flat;
};

}  // namespace engine
