/*
 * Spaces a transform's direct children evenly along one local axis. Sort turns the anchor into a
 * start offset and hands each child its coordinate, and the per-axis methods supply a callback
 * that writes the value and leaves the other two axes alone.
 */
#include "foundation/Scripts/Extensions/SortExtension.h"

#include "foundation/Scripts/Extensions/TransformExtension.h"

namespace HjExtension {

void SortExtension::Sort(engine::Transform& tranform, SortAnchor mode, float distance,
                         const std::function<void(engine::Transform&, float)>& callback) {
    const int n = tranform.childCount();
    float start = 0.f;
    // With 4 children 2 apart, Middle starts at -3 and gives -3, -1, 1, 3, while Last starts at -6
    // and ends at 0.
    if (mode == SortAnchor::Middle) start = static_cast<float>(1 - n) * distance / 2.f;
    if (mode == SortAnchor::Last) start = static_cast<float>(1 - n) * distance;
    for (int i = 0; i < n; ++i) callback(tranform.GetChild(i), start + static_cast<float>(i) * distance);
}

void SortExtension::SortChildByX(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance,
         [](engine::Transform& t, float v) { TransformExtension::SetLocalPositionX(t, v); });
}

void SortExtension::SortChildByY(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance,
         [](engine::Transform& t, float v) { TransformExtension::SetLocalPositionY(t, v); });
}

void SortExtension::SortChildByZ(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance,
         [](engine::Transform& t, float v) { TransformExtension::SetLocalPositionZ(t, v); });
}

}  // namespace HjExtension
