#pragma once

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle by corner (x, y) and size. Width and height may be negative; the min/max
// getters then follow the stored corner, not the smaller value.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position_, Vector2 size_)
        : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

    static const Rect zero;

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }

    // The min setters keep the opposite edge where it is; the max setters keep the min edge.
    constexpr void SetXMin(float value) {
        const float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        const float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetMin(Vector2 value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(Vector2 value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    constexpr void SetPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr void SetSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    // Moves the rectangle; the size stays.
    constexpr void SetCenter(Vector2 value) {
        x = value.x - width / 2.f;
        y = value.y - height / 2.f;
    }

    // Min edges inclusive, max edges exclusive. With allowInverse a rectangle of negative size still
    // contains the points between its edges.
    constexpr bool Contains(Vector2 point, bool allowInverse = false) const {
        float x0 = xMin(), x1 = xMax(), y0 = yMin(), y1 = yMax();
        if (allowInverse) {
            if (x1 < x0) std::swap(x0, x1);
            if (y1 < y0) std::swap(y0, y1);
        }
        return point.x >= x0 && point.x < x1 && point.y >= y0 && point.y < y1;
    }
    // True when the interiors share area; rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        Rect self = *this;
        Rect o = other;
        if (allowInverse) {
            self = self.Ordered();
            o = o.Ordered();
        }
        return o.xMax() > self.xMin() && o.xMin() < self.xMax() && o.yMax() > self.yMin() &&
               o.yMin() < self.yMax();
    }

    // (0,0) is the min corner, (1,1) the max corner; coordinates are clamped to the rectangle.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedCoords) {
        return {Mathf::Lerp(rect.x, rect.xMax(), normalizedCoords.x),
                Mathf::Lerp(rect.y, rect.yMax(), normalizedCoords.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

private:
    constexpr Rect Ordered() const {
        Rect r = *this;
        if (r.width < 0.f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

inline constexpr Rect Rect::zero{0.f, 0.f, 0.f, 0.f};

}  // namespace engine
