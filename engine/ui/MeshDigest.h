#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A running 64-bit digest of what a graphic's mesh is built from, so a change of any input shows as a
// changed value without the graphic keeping copies of its inputs.
class MeshDigest {
public:
    MeshDigest& Add(uint64_t value) {
        state ^= value + 0x9e3779b97f4a7c15ull + (state << 6) + (state >> 2);
        return *this;
    }
    MeshDigest& Add(float value) { return Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    MeshDigest& Add(int value) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
    MeshDigest& Add(bool value) { return Add(uint64_t{value ? 1u : 2u}); }
    MeshDigest& Add(Vector2 v) { return Add(v.x).Add(v.y); }
    MeshDigest& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    MeshDigest& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    MeshDigest& Add(std::string_view text) {
        uint64_t h = 1469598103934665603ull;
        for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return Add(h).Add(static_cast<uint64_t>(text.size()));
    }
    uint64_t value() const { return state; }

private:
    uint64_t state = 0x84222325cbf29ce4ull;
};

}  // namespace engine
