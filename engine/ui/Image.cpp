/*
 * Builds the mesh of a sprite image, whole or partly filled. OnPopulateMesh first settles the
 * rectangle and the colour, then emits one quad for unfilled and bar fills, or a triangle fan for
 * radial ones. Positions are expressed as fractions of the rectangle that double as texture
 * coordinates, so a partial fill reveals part of the picture rather than squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/MeshDigest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
namespace {

UIVertex At(const Rect& r, Vector2 fraction, Color color) {
    return {{r.x + r.width * fraction.x, r.y + r.height * fraction.y, 0.f}, color, fraction};
}

// uvMin and uvMax also select the part of `r` that is covered: {0.75, 0} to {1, 1} draws the right
// quarter of the rectangle with the right quarter of the texture.
void AddRect(VertexHelper& mesh, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color) {
    mesh.AddUIVertexQuad({At(r, uvMin, color), At(r, {uvMin.x, uvMax.y}, color), At(r, uvMax, color),
                          At(r, {uvMax.x, uvMin.y}, color)});
}

// Where a ray from `centre` (fractions of the rectangle) at `degrees` (0 = up, clockwise) leaves it.
Vector2 EdgePoint(Vector2 centre, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    // Sine gives x and cosine gives y because the angle is measured clockwise from up.
    const Vector2 dir{std::sin(rad), std::cos(rad)};
    // The nearest side hit wins: from {0.5, 0.5} at 45 degrees both sides give t of about 0.707,
    // landing on the corner {1, 1}. The thresholds avoid dividing by almost zero, and keep
    // rounding noise from giving t = 0 when the centre already lies on an edge.
    float t = 1e9f;
    if (dir.x > 1e-6f) t = std::min(t, (1.f - centre.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -centre.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (1.f - centre.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -centre.y / dir.y);
    return {centre.x + dir.x * t, centre.y + dir.y * t};
}

}  // namespace

void Image::SetFillAmount(float value) { fill = std::clamp(value, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& r = rectTransform();
    // Stretched anchors would add the parent's size on top; native size means the rectangle itself.
    r.SetAnchorMax(r.anchorMin());
    r.SetSizeDelta(sprite.size());
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    Rect r = rectTransform().rect();
    if (preserveAspect && sprite && sprite.size().x > 0.f && sprite.size().y > 0.f && r.height > 0.f) {
        const float aspect = sprite.size().x / sprite.size().y;
        // Too wide for the sprite, so the width shrinks about the centre: a square sprite in 200 x
        // 100 is drawn 100 x 100. Otherwise the height shrinks.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = Rect(r.center().x - w / 2.f, r.y, w, r.height);
        } else {
            const float h = r.width / aspect;
            r = Rect(r.x, r.center().y - h / 2.f, r.width, h);
        }
    }
    const Color tone = sprite.tone();
    // Tone tints only red, green and blue; alpha stays the graphic's own.
    const Color color{this->color.r * tone.r, this->color.g * tone.g, this->color.b * tone.b, this->color.a};
    if (type != Type::Filled) {
        AddRect(mesh, r, {0.f, 0.f}, {1.f, 1.f}, color);
        return;
    }
    // The mesh stays empty, so nothing is drawn.
    if (fill <= 0.f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1) {
                AddRect(mesh, r, {1.f - fill, 0.f}, {1.f, 1.f}, color);
            } else {
                AddRect(mesh, r, {0.f, 0.f}, {fill, 1.f}, color);
            }
            return;
        case FillMethod::Vertical:
            if (fillOrigin == 1) {
                AddRect(mesh, r, {0.f, 1.f - fill}, {1.f, 1.f}, color);
            } else {
                AddRect(mesh, r, {0.f, 0.f}, {1.f, fill}, color);
            }
            return;
        default:
            break;
    }
    // Radial fills: a fan from the centre (360), the middle of an edge (180) or a corner (90), starting
    // at the origin's side and sweeping the filled share of the arc.
    Vector2 centre{0.5f, 0.5f};
    float sweep = 360.f;
    float start = 180.f;  // origin 0: bottom
    // Clamped because it indexes the four-entry tables below.
    const int origin = std::clamp(fillOrigin, 0, 3);
    if (fillMethod == FillMethod::Radial360) {
        start = std::array<float, 4>{180.f, 270.f, 0.f, 90.f}[static_cast<size_t>(origin)];
    } else if (fillMethod == FillMethod::Radial180) {
        sweep = 180.f;
        centre = std::array<Vector2, 4>{
            Vector2{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}}[static_cast<size_t>(origin)];
        // Angles are clockwise from up, so origin 0 starts at the left (270) and sweeps over the
        // top to the right, with its centre on the bottom edge.
        start = std::array<float, 4>{270.f, 0.f, 90.f, 180.f}[static_cast<size_t>(origin)];
    } else {
        sweep = 90.f;
        centre = std::array<Vector2, 4>{
            Vector2{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}}[static_cast<size_t>(origin)];
        start = std::array<float, 4>{0.f, 90.f, 180.f, 270.f}[static_cast<size_t>(origin)];
    }
    const float direction = fillClockwise ? 1.f : -1.f;
    // Counter-clockwise fills begin at the far end of the same arc: Radial90 with origin 0 runs
    // from 90 down towards 0.
    if (!fillClockwise) start += sweep;
    // About one step per 6 degrees, and at least two: half of a full circle gives 180 / 6 = 30.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep * fill / 6.f)));
    const int first = mesh.currentVertCount();
    mesh.AddVert(At(r, centre, color));
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            start + direction * sweep * fill * static_cast<float>(i) / static_cast<float>(steps);
        mesh.AddVert(At(r, EdgePoint(centre, angle), color));
        // The centre is vertex `first` and edge point i is `first + i + 1`, so each triangle joins
        // the centre to the previous and current edge points. The first point has no predecessor.
        if (i > 0) mesh.AddTriangle(first, first + i, first + i + 1);
    }
}

void Image::DigestMeshInputs(MeshDigest& digest) const {
    // The base adds the rectangle and the colour, which the mesh built here depends on too.
    Graphic::DigestMeshInputs(digest);
    digest.Add(std::string_view(sprite.name()))
        .Add(sprite.size())
        .Add(static_cast<int>(type))
        .Add(static_cast<int>(fillMethod))
        .Add(fillOrigin)
        .Add(fillClockwise)
        .Add(preserveAspect)
        .Add(fill);
}

}  // namespace engine
