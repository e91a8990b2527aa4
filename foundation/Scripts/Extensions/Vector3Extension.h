#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace HjExtension {

// Points, lines and polylines in 3D.
struct Vector3Extension {
    static bool IsInRange(engine::Vector3 position, engine::Vector3 target, float range);
    static engine::Vector3 GetMiddlePoint(engine::Vector3 pointA, engine::Vector3 pointB);
    // Each coordinate drawn from the generator's inclusive range around its own.
    static engine::Vector3 GetRandomInRange(engine::Vector3 pos, float rangeX, float rangeY, float rangeZ);
    static engine::Vector3 GetRandomInRange(engine::Vector3 pos, float range);
    // Halves go to even.
    static engine::Vector3 Round(engine::Vector3 vector3, int decimalPlaces = 2);
    // The foot of `point` on the line; `linePoint` when the line has no length.
    static engine::Vector3 GetProjectionPoint(engine::Vector3 point, engine::Vector3 lineVect,
                                              engine::Vector3 linePoint);
    // `direction` turned about world up by -angle, +angle, then -angle + i * 2 angle / numOfRay for
    // i = 1..numOfRay.
    static std::vector<engine::Vector3> GetConeDirections(engine::Vector3 direction, float angle,
                                                          int numOfRay);
    static float TotalDistance(const std::vector<engine::Vector3>& list);
    // Points every `step` along the polyline, from its first point.
    static std::vector<engine::Vector3> SplitByDistance(const std::vector<engine::Vector3>& points,
                                                        float step, bool addLast = false);
    // Points about `distance` apart (at least 0.015), equally spaced.
    static std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& list, float distance);
    // Equally spaced points; the input itself when the spacing would be below 0.01.
    static std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& list, int pointCount);
    // atan2(y, x) in degrees.
    static float GetRightZAngle(engine::Vector3 direction);
    static float GetRightZAngle(engine::Vector2 direction);
    // The points of a 2D edge as (x, y, 0).
    static std::vector<engine::Vector3> ToPoints(const std::vector<engine::Vector2>& edgePoints);
    // Strictly inside the box of half-size `rectSize` around `rectPosition`.
    static bool IsInRect(engine::Vector3 point, engine::Vector3 rectPosition, engine::Vector3 rectSize);
    static engine::Vector3 ClosestPointOnLineSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 ClosestPointOnLineSegment(float px, float py, float pz, float ax, float ay,
                                                     float az, float bx, float by, float bz);
};

}  // namespace HjExtension
