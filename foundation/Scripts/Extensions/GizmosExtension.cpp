/*
 * Builds debug shapes out of a few primitives and stores them instead of rendering them. Lines,
 * wire spheres and cubes each fill one Shape and pass it to Record; capsules, arrows and the cast
 * drawings are composed from those. The recording switch and the shape list are shared by the
 * whole program. Nothing here empties the list, so a caller that records must clear it through
 * Recorded().
 */
#include "foundation/Scripts/Extensions/GizmosExtension.h"

namespace foundation {

using engine::Vector3;

namespace {
void Record(GizmosExtension::Shape shape) {
    // With recording off the shape is dropped, so the list does not grow during normal play.
    if (GizmosExtension::recording()) GizmosExtension::Recorded().push_back(shape);
}
}  // namespace

bool& GizmosExtension::recording() {
    static bool on = false;
    return on;
}

std::vector<GizmosExtension::Shape>& GizmosExtension::Recorded() {
    static std::vector<Shape> shapes;
    return shapes;
}

void GizmosExtension::DrawLine(Vector3 from, Vector3 to, engine::Color color) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.from = from;
    s.to = to;
    s.color = color;
    Record(s);
}

void GizmosExtension::DrawWireSphere(Vector3 center, float radius, engine::Color color) {
    Shape s;
    s.kind = Shape::Kind::WireSphere;
    s.from = center;
    s.radius = radius;
    s.color = color;
    Record(s);
}

void GizmosExtension::DrawCapsule(Vector3 startPos, Vector3 endPos, float radius, engine::Color color) {
    DrawWireSphere(startPos, radius, color);
    DrawWireSphere(endPos, radius, color);
    const Vector3 axis = startPos - endPos;
    // A cross product is perpendicular to both inputs, so scaling it to the radius puts the lines
    // on the capsule's side. For a vertical axis with the start on top and radius 0.5, a is (0, 0,
    // 0.5) and b is (0.5, 0, 0).
    const Vector3 a = Vector3::Cross(axis, Vector3::left).normalized() * radius;
    const Vector3 b = Vector3::Cross(axis, Vector3::forward).normalized() * radius;
    for (const Vector3& offset : {a, -a, b, -b}) DrawLine(startPos + offset, endPos + offset, color);
}

void GizmosExtension::DrawArrow(Vector3 from, Vector3 to, engine::Color color) {
    DrawLine(from, to, color);
    const engine::Quaternion look = engine::Quaternion::LookRotation(to - from);
    // 200 and 160 are 180 plus and minus 20, so both head lines point back from the tip, 20
    // degrees either side of the shaft. Their length stays 0.25 however long the arrow is.
    const Vector3 right = look * engine::Quaternion::Euler(0.f, 200.f, 0.f) * Vector3::forward;
    const Vector3 left = look * engine::Quaternion::Euler(0.f, 160.f, 0.f) * Vector3::forward;
    DrawLine(to, to + right * 0.25f, color);
    DrawLine(to, to + left * 0.25f, color);
}

void GizmosExtension::DrawSphereCast(const Pair<Vector3>& line, float radius, engine::Color color) {
    DrawWireSphere(line.First, radius, color);
    DrawWireSphere(line.Second, radius, color);
    DrawArrow(line.First, line.Second, color);
}

void GizmosExtension::DrawBoxCast(const Pair<Vector3>& line, Vector3 size, engine::Quaternion quaternion,
                                  engine::Color color) {
    // Both boxes share one size and rotation because a box cast moves without turning. One call
    // records five shapes: two cubes and the arrow's three lines.
    DrawCube(line.First, size, quaternion, color, true);
    DrawCube(line.Second, size, quaternion, color, true);
    DrawArrow(line.First, line.Second, color);
}

void GizmosExtension::DrawCube(Vector3 position, Vector3 size, engine::Quaternion rotation,
                               engine::Color color, bool wireframe) {
    // Only the fields a cube uses are set; `to` and `radius` keep their defaults, so readers must
    // check `kind` first.
    Shape s;
    s.kind = wireframe ? Shape::Kind::WireCube : Shape::Kind::Cube;
    s.from = position;
    s.size = size;
    s.rotation = rotation;
    s.color = color;
    Record(s);
}

}  // namespace foundation
