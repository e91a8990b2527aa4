#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {
namespace {
constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetration = 4;

// One Move: the capsule's centre is carried through the up, side and down passes.
class Mover {
public:
    Mover(PhysicsWorld& w, CharacterController& c, const detail::ColliderShape& shape, float minWalkY)
        : world(w),
          self(c),
          radius(shape.radius),
          halfSegment(std::max(shape.height * 0.5f - shape.radius, 0.f)),
          skin(std::max(c.skinWidth, 1e-3f)),
          walkY(minWalkY) {
        filter.layerMask = Physics::CollisionMask(c.gameObject().layer());
        filter.hitTriggers = false;
        filter.ignore = &c;
        filter.keepStartContacts = true;
    }

    Vector3 centre;
    std::vector<ControllerColliderHit> hits;

    bool Walkable(Vector3 normal) const { return normal.y >= walkY; }

    // Moves along a unit direction by up to `distance`, stopping a skin short of what it meets.
    bool Advance(Vector3 direction, float distance, RaycastHit& hit) {
        if (distance <= 1e-6f) return false;
        const Vector3 up(0.f, halfSegment, 0.f);
        if (!world.CapsuleCast(centre - up, centre + up, radius, direction, distance + skin, filter, &hit)) {
            centre += direction * distance;
            return false;
        }
        const float moved = std::clamp(hit.distance - skin, -skin, distance);
        centre += direction * moved;
        ControllerColliderHit record;
        record.controller = &self;
        record.collider = hit.collider;
        record.point = hit.point;
        record.normal = hit.normal;
        record.moveDirection = direction;
        record.moveLength = std::max(moved, 0.f);
        hits.push_back(record);
        return true;
    }

    // The normal of the surface just past a contact, towards the obstacle: on an edge the sweep's normal
    // leans, while the face beyond it tells whether it is a floor.
    Vector3 SurfaceNormal(const RaycastHit& hit) const {
        Vector3 toward = hit.point - centre;
        toward.y = 0.f;
        if (toward.sqrMagnitude() < 1e-8f) return hit.normal;
        const Vector3 start = hit.point + toward.normalized() * 0.01f + Vector3::up * 0.05f;
        RaycastHit probe;
        PhysicsWorld::Filter rayFilter = filter;
        rayFilter.keepStartContacts = false;
        if (!world.Raycast(start, Vector3::down, 0.1f, rayFilter, &probe)) return hit.normal;
        return probe.normal;
    }

    // Pushes the capsule out of solid colliders it overlaps (after a teleport or a collider moved into it).
    void Depenetrate(const Vector3& offset) {
        for (int i = 0; i < kMaxDepenetration; ++i) {
            self.transform().SetPosition(centre - offset);
            world.SyncCollider(self);
            const auto contacts = world.Contacts(self, filter);
            const auto deepest =
                std::max_element(contacts.begin(), contacts.end(),
                                 [](const auto& a, const auto& b) { return a.depth < b.depth; });
            if (deepest == contacts.end() || deepest->depth < 1e-3f) return;
            centre += deepest->normal.normalized() * (deepest->depth + 1e-3f);
        }
    }

private:
    PhysicsWorld& world;
    CharacterController& self;
    PhysicsWorld::Filter filter;
    float radius;
    float halfSegment;
    float skin;
    float walkY;
};

// The up, side and down passes of one move. False when the capsule came down on a contact above
// `highestFooting`.
bool RunPasses(Mover& mover, Vector3 side, float rise, float fall, float lift, float highestFooting,
               CollisionFlags& flags) {
    RaycastHit hit;
    float lifted = 0.f;
    if (rise + lift > 0.f) {
        const float before = mover.centre.y;
        if (mover.Advance(Vector3::up, rise + lift, hit) && rise > 0.f) flags |= CollisionFlags::Above;
        lifted = std::max(mover.centre.y - before - rise, 0.f);
    }

    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = side.magnitude();
        if (length <= 1e-6f) break;
        const Vector3 direction = side / length;
        const Vector3 before = mover.centre;
        if (!mover.Advance(direction, length, hit)) break;
        flags |= hit.normal.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides;
        const float travelled = Vector3::Dot(mover.centre - before, direction);
        Vector3 rest = direction * std::max(length - travelled, 0.f);
        // Real slopes may be walked up; walls, steep faces and the edges of steps block like walls.
        Vector3 plane = hit.normal;
        const bool slope =
            mover.Walkable(hit.normal) && Vector3::Dot(mover.SurfaceNormal(hit), hit.normal) > 0.995f;
        if (!slope) plane.y = 0.f;
        plane = plane.normalized();
        if (plane == Vector3::zero) break;
        rest = rest - plane * Vector3::Dot(rest, plane);
        if (!slope) rest.y = 0.f;
        side = rest;
    }

    Vector3 down(0.f, -(lifted + fall), 0.f);
    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = down.magnitude();
        if (length <= 1e-6f) break;
        const Vector3 direction = down / length;
        const Vector3 before = mover.centre;
        if (!mover.Advance(direction, length, hit)) break;
        if (hit.normal.y > 1e-3f) flags |= CollisionFlags::Below;
        const bool flat = mover.Walkable(hit.normal);
        if (flat || mover.Walkable(mover.SurfaceNormal(hit))) {
            // Landing on an edge (its face is a floor) is standing too, but only within the step's reach.
            return hit.point.y <= highestFooting;
        }
        // Too steep to stand on: what is left of the fall slides along the face, never up it.
        const float travelled = Vector3::Dot(mover.centre - before, direction);
        Vector3 rest = direction * std::max(length - travelled, 0.f);
        rest = Vector3::ProjectOnPlane(rest, hit.normal);
        rest.y = std::min(rest.y, 0.f);
        down = rest;
    }
    return true;
}
}  // namespace

detail::ColliderShape CharacterController::Shape() const {
    detail::ColliderShape shape =
        CapsuleCollider::ScaledCapsule(center, radius, height, 1, transform().lossyScale());
    shape.upright = true;
    return shape;
}

void CharacterController::AppendWorldTriangles(std::vector<Vector3>& vertices,
                                               std::vector<int>& indices) const {
    const detail::ColliderShape s = Shape();
    detail::AppendCapsuleTriangles(transform().position() + Vector3::Scale(center, transform().lossyScale()),
                                   Matrix4x4::identity, s.radius, s.height, 1, vertices, indices);
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) {
        if (!warnedDisabled) {
            Debug::LogWarningFormat("Move on the disabled character controller of '{}' does nothing", name());
            warnedDisabled = true;
        }
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Debug::LogErrorFormat("Move of '{}' refused: the motion ({}, {}, {}) is not a number", name(),
                              motion.x, motion.y, motion.z);
        return CollisionFlags::None;
    }
    auto& world = Runtime::Current().Service<PhysicsWorld>();
    world.SyncTransforms();

    const detail::ColliderShape shape = Shape();
    const Vector3 offset = Vector3::Scale(center, transform().lossyScale());
    const Vector3 start = transform().position();
    const float minWalkY = std::cos(std::clamp(slopeLimit, 0.f, 90.f) * Mathf::Deg2Rad) - 1e-4f;
    Mover mover(world, *this, shape, minWalkY);
    mover.centre = start + offset;
    mover.Depenetrate(offset);

    const Vector3 side(motion.x, 0.f, motion.z);
    const float rise = std::max(motion.y, 0.f);
    const float fall = std::max(-motion.y, 0.f);
    // Stepping lifts a walking, grounded capsule first and sets it down after the side move; when it would
    // come down on something higher than the step offset, the move is made again without the lift.
    const float lift = grounded && motion.y <= 0.f && side.sqrMagnitude() > 1e-12f
                           ? std::clamp(stepOffset, 0.f, shape.height)
                           : 0.f;
    const Vector3 from = mover.centre;
    const float feet = from.y - shape.height * 0.5f;
    CollisionFlags flags = CollisionFlags::None;
    if (!RunPasses(mover, side, rise, fall, lift, feet + lift + skinWidth, flags) && lift > 0.f) {
        mover.centre = from;
        mover.hits.clear();
        flags = CollisionFlags::None;
        RunPasses(mover, side, rise, fall, 0.f, Mathf::Infinity, flags);
    }

    const Vector3 end = mover.centre - offset;
    transform().SetPosition(end);
    world.SyncCollider(*this);
    grounded = HasFlag(flags, CollisionFlags::Below);
    lastFlags = flags;
    const float dt = Time::deltaTime();
    lastVelocity = dt > 0.f ? (end - start) / dt : Vector3::zero;

    if (!mover.hits.empty()) {
        std::vector<Ref<Component>> targets;
        for (const auto& c : gameObject().Components()) targets.emplace_back(c.get());
        for (const auto& record : mover.hits) {
            for (auto& t : targets) {
                if (t) ComponentHooks::ControllerColliderHit(*t, record);
            }
        }
    }
    return flags;
}

}  // namespace engine
