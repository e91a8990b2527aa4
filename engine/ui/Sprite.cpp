#include "engine/ui/Sprite.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, Vector2, std::less<>>& Sizes() {
    static std::map<std::string, Vector2, std::less<>> sizes;
    return sizes;
}
}  // namespace

void Sprite::Register(std::string name, Vector2 size) { Sizes()[std::move(name)] = size; }

Sprite Sprite::Named(std::string_view name) {
    if (name.empty()) return {};
    const auto& sizes = Sizes();
    const auto it = sizes.find(name);
    return Sprite(std::string(name), it == sizes.end() ? kDefaultSize : it->second);
}

}  // namespace engine
