/*
 * Translates between layer names, indices and bit masks through one shared table of names. A mask
 * holds only bits, so renaming a layer affects later lookups and not masks already made.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Built at first use, so it is ready even for a caller that runs during static initialisation.
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == layerName) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    // Unsigned, so layer 31 can use the top bit. "Water" and "UI" give 16 | 32 = 48.
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view layerName) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogErrorFormat("Layer {} does not exist; layers are 0 to {}", layer, kLayerCount - 1);
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::string(layerName);
}

}  // namespace engine
