/*
 * Geometry on points, lines and polylines, plus rounding and random picks. The polyline methods
 * walk consecutive pairs of points. SplitByDistance samples at fixed steps from the start, while
 * Split derives its spacing from TotalDistance, its distance overload first turning the distance
 * into a point count for the other. No state is kept between calls, apart from the engine's random
 * generator.
 */
#include "foundation/Scripts/Extensions/Vector3Extension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace HjExtension {

using engine::Vector3;

bool Vector3Extension::IsInRange(Vector3 position, Vector3 target, float range) {
    return (position - target).sqrMagnitude() <= range * range;
}

Vector3 Vector3Extension::GetMiddlePoint(Vector3 pointA, Vector3 pointB) { return (pointA + pointB) / 2.f; }

// Draws in the order x, y, z; changing that order would change the points a given random sequence
// produces.
Vector3 Vector3Extension::GetRandomInRange(Vector3 pos, float rangeX, float rangeY, float rangeZ) {
    const float x = engine::Random::Range(pos.x - rangeX, pos.x + rangeX);
    const float y = engine::Random::Range(pos.y - rangeY, pos.y + rangeY);
    const float z = engine::Random::Range(pos.z - rangeZ, pos.z + rangeZ);
    return {x, y, z};
}

// Fills a cube, not a sphere, so a corner can lie about 1.73 times range away.
Vector3 Vector3Extension::GetRandomInRange(Vector3 pos, float range) {
    return GetRandomInRange(pos, range, range, range);
}

Vector3 Vector3Extension::Round(Vector3 vector3, int decimalPlaces) {
    // Negative places act as 0 and large ones as 15. With 2 places, 0.125 scales to 12.5, goes to
    // the even 12 and returns as 0.12.
    const double scale = std::pow(10.0, std::clamp(decimalPlaces, 0, 15));
    const auto round = [&](float v) {
        if (!std::isfinite(v)) return v;
        return static_cast<float>(std::nearbyint(static_cast<double>(v) * scale) / scale);
    };
    return {round(vector3.x), round(vector3.y), round(vector3.z)};
}

Vector3 Vector3Extension::GetProjectionPoint(Vector3 point, Vector3 lineVect, Vector3 linePoint) {
    const float lengthSquared = lineVect.sqrMagnitude();
    // Dividing by the squared length lets lineVect have any length, and t is not clamped, so the
    // foot may lie beyond its end. For lineVect (2, 0, 0) from the origin and point (3, 4, 0), t
    // is 6 / 4 = 1.5 and the foot is (3, 0, 0).
    const float t =
        lengthSquared <= 0.0001f ? 0.f : Vector3::Dot(point - linePoint, lineVect) / lengthSquared;
    return linePoint + lineVect * t;
}

std::vector<Vector3> Vector3Extension::GetConeDirections(Vector3 direction, float angle, int numOfRay) {
    const auto turned = [&](float degrees) {
        return engine::Quaternion::AngleAxis(degrees, Vector3::up) * direction;
    };
    // The two edges come first. An angle of 30 with numOfRay 2 gives -30, 30, 0, 30; a numOfRay of
    // 0 or less leaves just the edges and never reaches the division.
    std::vector<Vector3> out{turned(-angle), turned(angle)};
    for (int i = 1; i <= numOfRay; ++i) {
        out.push_back(turned(-angle + static_cast<float>(i) * 2.f * angle / static_cast<float>(numOfRay)));
    }
    return out;
}

float Vector3Extension::TotalDistance(const std::vector<Vector3>& list) {
    float total = 0.f;
    for (size_t i = 1; i < list.size(); ++i) total += Vector3::Distance(list[i - 1], list[i]);
    return total;
}

std::vector<Vector3> Vector3Extension::SplitByDistance(const std::vector<Vector3>& points, float step,
                                                       bool addLast) {
    // A step of zero would keep the inner loop from ending; the negated test turns away NaN as
    // well.
    if (!(step > 0.f) || points.size() < 2) return {};
    std::vector<Vector3> out{points.front()};
    // walked is the length before the current segment and mark the next sampling distance, both
    // measured from the first point, so steps run on across corners. Points at x = 0, 3, 5 with
    // step 2 give 0, 2, 4, and addLast appends 5.
    float walked = 0.f;
    float mark = step;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], b = points[i];
        const float length = Vector3::Distance(a, b);
        while (mark <= walked + length) {
            const float t = length > 0.f ? engine::Mathf::Clamp01((mark - walked) / length) : 0.f;
            out.push_back(Vector3::Lerp(a, b, t));
            mark += step;
        }
        walked += length;
    }
    // The tolerance avoids a near-duplicate end when the last mark already fell on it.
    if (addLast && Vector3::Distance(out.back(), points.back()) > 0.01f) out.push_back(points.back());
    return out;
}

std::vector<Vector3> Vector3Extension::Split(const std::vector<Vector3>& list, float distance) {
    const float count = TotalDistance(list) / std::max(distance, 0.015f);
    return Split(list, static_cast<int>(std::nearbyint(count)));
}

std::vector<Vector3> Vector3Extension::Split(const std::vector<Vector3>& list, int pointCount) {
    if (list.empty()) return list;
    // The list's own size is the lower limit: 5 points with a pointCount of 3 still use 4
    // divisions.
    const int divisions = std::max(pointCount, static_cast<int>(list.size())) - 1;
    const float spacing = divisions > 0 ? TotalDistance(list) / static_cast<float>(divisions) : 0.f;
    // Also the way out for a single point, coincident points and NaN; a spacing of zero would
    // never leave the loop below.
    if (!(spacing >= 0.01f)) return list;
    std::vector<Vector3> out{list.front()};
    // Length left over behind the last point of a segment, which shortens the first step of the
    // next. With spacing 2, a segment of length 3 carries 1, so the next one starts with a step of
    // 1.
    float carried = 0.f;
    for (size_t i = 1; i < list.size(); ++i) {
        const Vector3 a = list[i - 1], b = list[i];
        const float length = Vector3::Distance(a, b);
        const Vector3 direction = length > 0.f ? (b - a) / length : Vector3::zero;
        Vector3 at = a;
        float remaining = length;
        float stepLength = spacing - carried;
        carried = 0.f;
        while (true) {
            if (stepLength > remaining) {  // would pass the end vertex: stop at it, carry nothing
                out.push_back(b);
                break;
            }
            at += direction * stepLength;
            remaining -= stepLength;
            out.push_back(at);
            if (remaining < spacing) {
                carried = remaining;
                break;
            }
            stepLength = spacing;
        }
    }
    out.push_back(list.back());
    return out;
}

// The factor is 180 / pi and z is ignored: (0, 1) gives 90, (-1, 0) gives 180 and a zero vector
// gives 0.
float Vector3Extension::GetRightZAngle(Vector3 direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

float Vector3Extension::GetRightZAngle(engine::Vector2 direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

std::vector<Vector3> Vector3Extension::ToPoints(const std::vector<engine::Vector2>& edgePoints) {
    std::vector<Vector3> out;
    out.reserve(edgePoints.size());
    for (const auto& p : edgePoints) out.emplace_back(p.x, p.y, 0.f);
    return out;
}

// A rectSize of 2 on x spans 4 in total, and a zero on any axis means no point is inside.
bool Vector3Extension::IsInRect(Vector3 point, Vector3 rectPosition, Vector3 rectSize) {
    const Vector3 d = point - rectPosition;
    return std::abs(d.x) < rectSize.x && std::abs(d.y) < rectSize.y && std::abs(d.z) < rectSize.z;
}

Vector3 Vector3Extension::ClosestPointOnLineSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSquared = ab.sqrMagnitude();
    // Ends that coincide would make the division below blow up.
    if (lengthSquared < engine::Mathf::Epsilon) return a;
    // Clamping keeps the result on the segment, unlike GetProjectionPoint. For a = (0, 0, 0), b =
    // (4, 0, 0) and p = (6, 3, 0), t is 24 / 16 = 1.5, clamped to 1, which gives b.
    const float t = engine::Mathf::Clamp01(Vector3::Dot(p - a, ab) / lengthSquared);
    return a + ab * t;
}

Vector3 Vector3Extension::ClosestPointOnLineSegment(float px, float py, float pz, float ax, float ay,
                                                    float az, float bx, float by, float bz) {
    return ClosestPointOnLineSegment(Vector3(px, py, pz), Vector3(ax, ay, az), Vector3(bx, by, bz));
}

}  // namespace HjExtension
