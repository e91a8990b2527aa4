#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A named image handle. There are no pixels: a sprite is its name and the size it was authored at, which
// is what an image takes on SetNativeSize. An empty name is "no sprite".
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name, Vector2 size) : spriteName(std::move(name)), nativeSize(size) {}

    // Content registers the sizes of its sprites; an unregistered name gets the default size.
    static void Register(std::string name, Vector2 size);
    static Sprite Named(std::string_view name);
    static constexpr Vector2 kDefaultSize{100.f, 100.f};

    const std::string& name() const { return spriteName; }
    // The colour the sprite is drawn in, standing in for its pixels: a light tone of its own, the same
    // for every sprite of the name, so different images tell apart. White for no sprite.
    Color tone() const;
    Vector2 size() const { return nativeSize; }
    explicit operator bool() const { return !spriteName.empty(); }
    bool operator==(const Sprite& other) const { return spriteName == other.spriteName; }

private:
    std::string spriteName;
    Vector2 nativeSize;
};

}  // namespace engine
