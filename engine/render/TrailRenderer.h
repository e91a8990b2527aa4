#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon left behind its moving object (state only). While emitting, each frame that finds the object
// `minVertexDistance` or more from the newest point adds one; points older than `time` seconds of
// scaled time fall away, emitting or not.
class TrailRenderer : public Renderer {
public:
    float time = 5.f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    int positionCount() const { return static_cast<int>(points.size()); }
    Vector3 GetPosition(int index) const;
    // Drops every point: the next frame starts a fresh trail where the object stands.
    void Clear() { points.clear(); }

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vector3 position;
        double born = 0.0;
    };
    std::vector<Point> points;  // oldest first
};

}  // namespace engine
