#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Common/Pair.h"

namespace foundation {

// Editor drawing aids. There is no scene view at run time, so nothing is drawn; while `recording` is on,
// the shapes are kept in `Recorded()` for inspection instead.
struct GizmosExtension {
    struct Shape {
        enum class Kind { Line, WireSphere, Cube, WireCube };
        Kind kind = Kind::Line;
        engine::Vector3 from;  // line start, sphere or cube centre
        engine::Vector3 to;    // line end
        float radius = 0.f;
        engine::Vector3 size;
        engine::Quaternion rotation;
        engine::Color color;
    };

    static bool& recording();
    static std::vector<Shape>& Recorded();

    static void DrawLine(engine::Vector3 from, engine::Vector3 to, engine::Color color);
    static void DrawWireSphere(engine::Vector3 center, float radius, engine::Color color);
    // Wire spheres at both ends and 4 lines joining them, offset by the radius across the axis.
    static void DrawCapsule(engine::Vector3 startPos, engine::Vector3 endPos, float radius,
                            engine::Color color);
    // A line and two 0.25-long head lines turned 200 and 160 degrees from its direction.
    static void DrawArrow(engine::Vector3 from, engine::Vector3 to, engine::Color color);
    static void DrawSphereCast(const Pair<engine::Vector3>& line, float radius, engine::Color color);
    static void DrawBoxCast(const Pair<engine::Vector3>& line, engine::Vector3 size,
                            engine::Quaternion quaternion, engine::Color color);
    static void DrawCube(engine::Vector3 position, engine::Vector3 size, engine::Quaternion rotation,
                         engine::Color color, bool wireframe = false);
};

}  // namespace foundation
