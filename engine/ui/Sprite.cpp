/*
 * Keeps one table of sprite sizes by name and derives a sprite's tint from its name alone, so no
 * image data is needed.
 */
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <map>

namespace engine {

namespace {
std::map<std::string, Vector2, std::less<>>& Sizes() {
    // Built on first use, so a registration during static initialisation already finds the table
    // constructed.
    static std::map<std::string, Vector2, std::less<>> sizes;
    return sizes;
}
}  // namespace

void Sprite::Register(std::string name, Vector2 size) { Sizes()[std::move(name)] = size; }

Color Sprite::tone() const {
    if (spriteName.empty()) return Color::white;
    uint32_t hash = 2166136261u;
    // The unsigned cast gives bytes above 127 one value whether or not char is signed.
    for (char c : spriteName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return Color::HSVToRGB(static_cast<float>(hash % 360u) / 360.f, 0.35f, 0.95f);
}

Sprite Sprite::Named(std::string_view name) {
    if (name.empty()) return {};
    const auto& sizes = Sizes();
    const auto it = sizes.find(name);
    return Sprite(std::string(name), it == sizes.end() ? kDefaultSize : it->second);
}

}  // namespace engine
