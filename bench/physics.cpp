// Scene queries and character controller moves through the engine, each beside the same work done with
// raw Bullet calls on the same shapes, so the ratio of each pair is the engine's own overhead.
#include <btBulletCollisionCommon.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;

// One prop of the scene; both worlds are built from the same list.
struct Prop {
    enum class Kind { Box, Capsule, Sphere } kind;
    Vector3 position;
    // Full edge lengths, read for boxes alone; capsules and spheres take their sizes from the
    // shared constants.
    Vector3 boxSize;
};

// A 100 x 100 floor (the first prop) with `count` crates, pillars and rocks scattered over it.
std::vector<Prop> Scatter(int count) {
    // Reseeding on each call gives the engine scene and the raw scene the same list, which their
    // comparison rests on.
    Random::InitState(1);
    std::vector<Prop> props{{Prop::Kind::Box, {0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f}}};
    for (int i = 0; i < count; ++i) {
        const Vector3 at(Random::Range(-45.f, 45.f), 0.5f, Random::Range(-45.f, 45.f));
        // The kinds take turns, so 300 props are 100 of each. All are centred at y = 0.5: a box
        // 0.2 high floats from 0.4 to 0.6, while one 2 high reaches from -0.5 to 1.5, through the
        // floor.
        switch (i % 3) {
            case 0:
                props.push_back({Prop::Kind::Box, at, {1.f, Random::Range(0.2f, 2.f), 1.f}});
                break;
            case 1:
                props.push_back({Prop::Kind::Capsule, at, {}});
                break;
            default:
                props.push_back({Prop::Kind::Sphere, at, {}});
                break;
        }
    }
    return props;
}

// Heights are tip to tip, with both round caps included.
constexpr float kCapsuleRadius = 0.4f, kCapsuleHeight = 2.f, kSphereRadius = 0.6f;
// The walker: a 2 m capsule of radius 0.5 standing at the origin.
constexpr float kWalkerRadius = 0.5f, kWalkerHeight = 2.f, kStepOffset = 0.3f, kSkin = 0.08f;
const float kMinWalkY = std::cos(45.f * Mathf::Deg2Rad) - 1e-4f;  // a 45 degree slope limit

// The walk both movers take: circles of about 8 m at 5 m/s under gravity, each from the origin again, so
// props pushing the walker aside never carry it off the floor.
struct Walk {
    // 628 steps of 0.01 radians make 6.28, almost a full turn. A step covers 5 / 60 = 0.083 m, so
    // the radius is 0.083 / 0.01, about 8.3 m.
    static constexpr int kStepsPerCircle = 628;
    int step = 0;
    float fall = 0.f;
    // Ask this before Next, which advances the step. It is true at step 0 too, so the first move
    // also begins with a teleport.
    bool Restarts() const { return step % kStepsPerCircle == 0; }
    Vector3 Next(bool grounded) {
        const float angle = 0.01f * static_cast<float>(step++ % kStepsPerCircle);
        // On the ground a steady 1 m/s downward keeps the walker in touch with the floor; in the
        // air each frame adds 20 / 60 = 0.33 m/s. The result is a displacement for one frame, not
        // a velocity.
        fall = grounded ? -1.f : fall - 20.f * kFrame;
        return {std::cos(angle) * 5.f * kFrame, fall * kFrame, std::sin(angle) * 5.f * kFrame};
    }
};

class EngineScene {
public:
    explicit EngineScene(int count) {
        Debug::SetSink([](LogLevel, std::string_view) {});
        for (const Prop& p : Scatter(count)) {
            auto& go = GameObject::Create("Prop");
            go.transform().SetPosition(p.position);
            // Kept in the order of Scatter, so an index here names the same prop as in
            // RawScene::objects.
            props.push_back(&go.transform());
            switch (p.kind) {
                case Prop::Kind::Box:
                    go.AddComponent<BoxCollider>().SetSize(p.boxSize);
                    break;
                case Prop::Kind::Capsule: {
                    auto& capsule = go.AddComponent<CapsuleCollider>();
                    capsule.SetRadius(kCapsuleRadius);
                    capsule.SetHeight(kCapsuleHeight);
                    break;
                }
                case Prop::Kind::Sphere:
                    go.AddComponent<SphereCollider>().SetRadius(kSphereRadius);
                    break;
            }
        }
        auto& character = GameObject::Create("Character");
        controller = &character.AddComponent<CharacterController>();
        // Raising the capsule by half its height puts the object's own position at the feet. The
        // raw walker is placed by its middle instead, 1 m higher.
        controller->center = {0.f, kWalkerHeight * 0.5f, 0.f};
        controller->radius = kWalkerRadius;
        controller->height = kWalkerHeight;
        controller->stepOffset = kStepOffset;
        controller->skinWidth = kSkin;
        // One frame runs before any measuring, so work done in the first step stays out of the
        // timed loops.
        runtime.Step(kFrame);
    }
    ~EngineScene() { Debug::SetSink({}); }

    Runtime runtime;
    std::vector<Transform*> props;  // the floor first
    CharacterController* controller = nullptr;
};

// The same props in a bare Bullet collision world set up as the engine's is.
class RawScene {
public:
    explicit RawScene(int count) {
        for (const Prop& p : Scatter(count)) {
            std::unique_ptr<btCollisionShape> shape;
            switch (p.kind) {
                case Prop::Kind::Box:
                    // Bullet's box takes half extents, so a 1 m crate is passed as 0.5.
                    shape = std::make_unique<btBoxShape>(Vec(p.boxSize * 0.5f));
                    break;
                case Prop::Kind::Capsule:
                    // Bullet's capsule height is the distance between the cap centres, without the
                    // caps: 2 - 2 * 0.4 = 1.2 for a pillar 2 m tall.
                    shape = std::make_unique<btCapsuleShape>(kCapsuleRadius,
                                                             kCapsuleHeight - 2.f * kCapsuleRadius);
                    break;
                case Prop::Kind::Sphere:
                    shape = std::make_unique<btSphereShape>(kSphereRadius);
                    break;
            }
            Add(std::move(shape), Vec(p.position));
        }
        // Added after the props, so the floor stays at index 0 and the scattered props start at
        // index 1.
        walker = Add(std::make_unique<btCapsuleShape>(kWalkerRadius, kWalkerHeight - 2.f * kWalkerRadius),
                     btVector3(0.f, kWalkerHeight * 0.5f, 0.f));
    }
    ~RawScene() {
        // The objects are destroyed before the world because they are declared after it. Without
        // this the world would be left holding pointers to freed objects.
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    static btVector3 Vec(Vector3 v) { return {v.x, v.y, v.z}; }

    // The order of these members matters: each Bullet part takes pointers to those above it, and
    // the objects go before the shapes they point to.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Keeps no list of overlapping pairs. The rays, sweeps and contact tests here search the
    // broadphase tree directly and need none.
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btCollisionObject* walker = nullptr;

private:
    // Shape and transform are set before the object joins the world, which works out its bounding
    // box from them on adding. The returned pointer stays valid as the vector grows, since only
    // the owning pointers move.
    btCollisionObject* Add(std::unique_ptr<btCollisionShape> shape, const btVector3& at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addCollisionObject(object.get());
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
        return objects.back().get();
    }
};

// The engine's collide-and-slide, pass for pass, on raw Bullet calls: push out of what the capsule
// overlaps, lift by the step offset, slide sideways (probing the face past each contact), come down, and
// walk again without the lift when it would land too high.
class RawMover {
public:
    // The mover sweeps a capsule of its own with the walker's dimensions, and starts from the
    // walker's place. The scene is held by reference and must outlive the mover.
    explicit RawMover(RawScene& s) : scene(s), capsule(kWalkerRadius, kWalkerHeight - 2.f * kWalkerRadius) {
        centre = scene.walker->getWorldTransform().getOrigin();
    }

    // The outcome of the last Move. It decides whether the next one may lift over a step.
    bool grounded = false;

    // Changes the stored centre alone; the collision object follows when the next Move places it.
    void Teleport(const btVector3& at) { centre = at; }

    // Takes one frame's displacement. It first clears overlaps, then tries the passes with a step
    // lift, and repeats them without it if the landing was too high. The walker's object is
    // brought into line at the end, so later queries see the new place.
    void Move(const btVector3& motion) {
        Depenetrate();
        const btVector3 side(motion.x(), 0.f, motion.z());
        const float rise = std::max(motion.y(), 0.f);
        const float fall = std::max(-motion.y(), 0.f);
        // A lift is for walking on the ground: a walker in the air, moving upwards or standing
        // still gets none.
        const float lift = grounded && motion.y() <= 0.f && side.length2() > 1e-12f ? kStepOffset : 0.f;
        const btVector3 from = centre;
        const float feet = from.y() - kWalkerHeight * 0.5f;
        bool below = false;
        // With the feet at 0 the highest landing allowed is 0.3 + 0.08 = 0.38. A higher one undoes
        // the attempt, and the second run starts from the same centre with no limit, so its result
        // needs no check.
        if (!RunPasses(side, rise, fall, lift, feet + lift + kSkin, below) && lift > 0.f) {
            centre = from;
            below = false;
            RunPasses(side, rise, fall, 0.f, std::numeric_limits<float>::infinity(), below);
        }
        grounded = below;
        Place();
    }

private:
    struct Hit {
        btVector3 normal, point;
    };
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        const btCollisionObject* self;
        btVector3 direction;
        Sweep(const btVector3& from, const btVector3& to, const btCollisionObject* s)
            : ClosestConvexResultCallback(from, to), self(s), direction((to - from).normalized()) {}
        // The walker is in the world as well, and a sweep that starts inside it must not report it
        // as an obstacle.
        bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
            const btVector3 n =
                inWorld ? r.m_hitNormalLocal
                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Surfaces the motion runs along or away from do not block it. A sideways sweep over
            // the floor has a dot product of 0 and passes. Returning the old fraction leaves the
            // search for nearer hits as wide as before.
            if (n.dot(direction) >= 0.f) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_hitCollisionObject = r.m_hitCollisionObject;
            m_hitNormalWorld = n;
            // Despite its name, Bullet gives this point in world space for convex sweeps, so it
            // needs no transform.
            m_hitPointWorld = r.m_hitPointLocal;
            return r.m_hitFraction;
        }
    };
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
        const btCollisionObject* self;
        Ray(const btVector3& from, const btVector3& to, const btCollisionObject* s)
            : ClosestRayResultCallback(from, to), self(s) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
    };
    struct Deepest : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self;
        float depth = 0.f;
        btVector3 push{0.f, 0.f, 0.f};
        explicit Deepest(const btCollisionObject* s) : self(s) {}
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Distance is negative where shapes overlap. Depth starts at 0, so contacts that
            // merely come near are ignored.
            if (-cp.getDistance() > depth) {
                depth = -cp.getDistance();
                // Bullet's normal points from the second object to the first. It is turned round
                // when the walker is the second, so the push leads the walker out.
                push = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            }
            return 0.f;
        }
    };

    static bool Walkable(const btVector3& normal) { return normal.y() >= kMinWalkY; }

    // Changing the transform alone would leave the walker's old bounding box in the broadphase.
    void Place() {
        scene.walker->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
        scene.world.updateSingleAabb(scene.walker);
    }

    void Depenetrate() {
        // Each round resolves the deepest contact, as a push may cause or reveal another overlap.
        // An overlap of 0.05 moves the walker 0.051, and less than a millimetre is left alone.
        // Four rounds bound the work, even if some overlap remains.
        for (int i = 0; i < 4; ++i) {
            Place();
            Deepest cb(scene.walker);
            scene.world.contactTest(scene.walker, cb);
            if (cb.depth < 1e-3f) return;
            centre += cb.push.normalized() * (cb.depth + 1e-3f);
        }
    }

    // Moves the centre along a unit direction and returns whether something was met. The hit is
    // written only in that case.
    bool Advance(const btVector3& direction, float distance, Hit& hit) {
        if (distance <= 1e-6f) return false;
        // Looking ahead by the skin width finds surfaces early enough to stop that far short of
        // them.
        const float reach = distance + kSkin;
        const btTransform from(btQuaternion::getIdentity(), centre);
        const btTransform to(btQuaternion::getIdentity(), centre + direction * reach);
        Sweep cb(from.getOrigin(), to.getOrigin(), scene.walker);
        scene.world.convexSweepTest(&capsule, from, to, cb);
        if (!cb.hasHit()) {
            centre += direction * distance;
            return false;
        }
        // For a distance of 0.12 the reach is 0.20; a hit at fraction 0.5 lies 0.10 away, so the
        // walker moves 0.02. A hit at fraction 0 gives -0.08, which backs it off to restore the
        // gap.
        centre += direction * std::clamp(cb.m_closestHitFraction * reach - kSkin, -kSkin, distance);
        hit = {cb.m_hitNormalWorld.normalized(), cb.m_hitPointWorld};
        return true;
    }

    // A round capsule resting on an edge gets a slanting contact normal. A short ray, 1 cm beyond
    // the contact and from 5 cm above to 5 cm below it, reads the face behind the edge: on the rim
    // of a crate, its flat top. Without a sideways direction or a ray hit, the contact normal
    // stands.
    btVector3 SurfaceNormal(const Hit& hit) {
        btVector3 toward = hit.point - centre;
        toward.setY(0.f);
        if (toward.length2() < 1e-8f) return hit.normal;
        const btVector3 start = hit.point + toward.normalized() * 0.01f + btVector3(0.f, 0.05f, 0.f);
        const btVector3 end = start - btVector3(0.f, 0.1f, 0.f);
        Ray cb(start, end, scene.walker);
        scene.world.rayTest(start, end, cb);
        return cb.hasHit() ? cb.m_hitNormalWorld.normalized() : hit.normal;
    }

    // Moves the centre up, sideways and down. It returns false only when walkable footing lies
    // above the given height; finding no footing counts as success. The flag for ground below is
    // set but not cleared here, so the caller resets it between attempts.
    bool RunPasses(btVector3 side, float rise, float fall, float lift, float highestFooting, bool& below) {
        Hit hit;
        float lifted = 0.f;
        if (rise + lift > 0.f) {
            const float before = centre.y();
            Advance({0.f, 1.f, 0.f}, rise + lift, hit);
            // The part of the step lift really gained. Under a ceiling that stops the climb at
            // 0.1, only 0.1 is taken back later, so the lift does not turn into extra falling.
            lifted = std::max(centre.y() - before - rise, 0.f);
        }
        for (int i = 0; i < 4; ++i) {
            const float length = side.length();
            if (length <= 1e-6f) break;
            const btVector3 direction = side / length;
            const btVector3 before = centre;
            if (!Advance(direction, length, hit)) break;
            const float travelled = (centre - before).dot(direction);
            btVector3 rest = direction * std::max(length - travelled, 0.f);
            btVector3 plane = hit.normal;
            // The contact is a true slope if it is walkable and the face behind it agrees to
            // within about 6 degrees. An edge fails the second test.
            const bool slope = Walkable(hit.normal) && SurfaceNormal(hit).dot(hit.normal) > 0.995f;
            // Anything else is treated as an upright wall, so that a slanting edge normal cannot
            // carry the walker upwards.
            if (!slope) plane.setY(0.f);
            // A vertical normal has nothing left once flattened, which leaves no wall to slide
            // along.
            if (plane.length2() < 1e-12f) break;
            plane.normalize();
            // Takes out the part that runs into the plane. With normal (-1, 0, 0), a rest of
            // (0.06, 0, 0.05) becomes (0, 0, 0.05), and the next pass uses that.
            rest -= plane * rest.dot(plane);
            if (!slope) rest.setY(0.f);
            side = rest;
        }
        // Gives back the lift and adds the fall: 0.3 + 0.017 for a grounded step.
        btVector3 down(0.f, -(lifted + fall), 0.f);
        for (int i = 0; i < 4; ++i) {
            const float length = down.length();
            if (length <= 1e-6f) break;
            const btVector3 direction = down / length;
            const btVector3 before = centre;
            if (!Advance(direction, length, hit)) break;
            // Steep surfaces count as ground below too, though they do not end the descent as
            // footing does.
            if (hit.normal.y() > 1e-3f) below = true;
            if (Walkable(hit.normal) || Walkable(SurfaceNormal(hit))) return hit.point.y() <= highestFooting;
            const float travelled = (centre - before).dot(direction);
            btVector3 rest = direction * std::max(length - travelled, 0.f);
            // Slides down a surface too steep to stand on. With normal (0.8, 0.6, 0), a rest of
            // (0, -0.1, 0) becomes (0.048, -0.064, 0). The clamp that follows keeps this pass from
            // climbing.
            rest -= hit.normal * rest.dot(hit.normal);
            rest.setY(std::min(rest.y(), 0.f));
            down = rest;
        }
        return true;
    }

    RawScene& scene;
    btCapsuleShape capsule;
    btVector3 centre;
};

// Rays from the walker's spot out to 60 m, turning a little each time.
struct Rays {
    float angle = 0.f;
    // Returns a unit direction, so callers supply the length. At 0.1 radians a call, a full turn
    // takes about 63 rays.
    Vector3 Next() {
        angle += 0.1f;
        return {std::cos(angle), 0.f, std::sin(angle)};
    }
};

// Spheres of radius 3 on a circle of radius 20.
struct Spheres {
    float angle = 0.f;
    Vector3 Next() {
        angle += 0.1f;
        return {std::cos(angle) * 20.f, 0.5f, std::sin(angle) * 20.f};
    }
};

void BM_EngineRaycast(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    RaycastHit hit;
    Rays rays;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({0.f, 0.5f, 0.f}, rays.Next(), hit, 60.f));
}

void BM_RawRaycast(benchmark::State& state) {
    RawScene scene(static_cast<int>(state.range(0)));
    Rays rays;
    for (auto _ : state) {
        const btVector3 from(0.f, 0.5f, 0.f);
        const btVector3 to = from + RawScene::Vec(rays.Next() * 60.f);
        // The callback holds the closest hit so far, so each ray needs a fresh one.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        scene.world.rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.m_closestHitFraction);
    }
}

// Props that sway a centimetre to and fro before each ray, as moving platforms and doors would.
constexpr int kMovers = 10;
// Two calls in a row cancel out, so the props stay near their places however long the run lasts.
float Sway(int iteration) { return iteration % 2 == 0 ? 0.01f : -0.01f; }

void BM_EngineRaycastAmidMovers(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    RaycastHit hit;
    Rays rays;
    int iteration = 0;
    for (auto _ : state) {
        const float dx = Sway(iteration++);
        // Starts at 1 to leave the floor still. The moves are timed on purpose, along with any
        // work they cause before the ray is answered.
        for (int i = 1; i <= kMovers; ++i) scene.props[static_cast<size_t>(i)]->Translate({dx, 0.f, 0.f});
        benchmark::DoNotOptimize(Physics::Raycast({0.f, 0.5f, 0.f}, rays.Next(), hit, 60.f));
    }
}

void BM_RawRaycastAmidMovers(benchmark::State& state) {
    RawScene scene(static_cast<int>(state.range(0)));
    Rays rays;
    int iteration = 0;
    for (auto _ : state) {
        const float dx = Sway(iteration++);
        for (int i = 1; i <= kMovers; ++i) {
            btCollisionObject& o = *scene.objects[static_cast<size_t>(i)];
            o.getWorldTransform().getOrigin() += btVector3(dx, 0.f, 0.f);
            // Bullet does not notice a transform changed by hand. With a stale bounding box the
            // ray could miss a prop that has moved into its way.
            scene.world.updateSingleAabb(&o);
        }
        const btVector3 from(0.f, 0.5f, 0.f);
        const btVector3 to = from + RawScene::Vec(rays.Next() * 60.f);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        scene.world.rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.m_closestHitFraction);
    }
}

void BM_EngineOverlapSphere(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    Spheres spheres;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphere(spheres.Next(), 3.f));
}

// Collects each object touched once, as the engine's overlap lists each collider once.
struct RawOverlap : btCollisionWorld::ContactResultCallback {
    std::vector<const btCollisionObject*> touched;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet can also report points that are close but not touching; a gap above 0.1 mm is not
        // counted as an overlap.
        if (cp.getDistance() > 1e-4f) return 0.f;
        const btCollisionObject* other = w1->getCollisionObject();
        // One object may yield several contact points, so it is looked up before being added.
        if (std::find(touched.begin(), touched.end(), other) == touched.end()) touched.push_back(other);
        return 0.f;
    }
};

void BM_RawOverlapSphere(benchmark::State& state) {
    RawScene scene(static_cast<int>(state.range(0)));
    Spheres spheres;
    btSphereShape sphere(3.f);
    // The query sphere is never added to the world; the contact test needs just its shape and
    // transform.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    for (auto _ : state) {
        query.setWorldTransform(btTransform(btQuaternion::getIdentity(), RawScene::Vec(spheres.Next())));
        // Made anew for each query so that the list starts empty. Growing the list is part of the
        // measured time.
        RawOverlap cb;
        scene.world.contactTest(&query, cb);
        benchmark::DoNotOptimize(cb.touched.data());
    }
}

void BM_EngineMove(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    Walk walk;
    int grounded = 0;
    for (auto _ : state) {
        // The object's position is at its feet, so zero stands it on the floor.
        if (walk.Restarts()) scene.controller->transform().SetPosition(Vector3::zero);
        benchmark::DoNotOptimize(scene.controller->Move(walk.Next(scene.controller->isGrounded())));
        grounded += scene.controller->isGrounded() ? 1 : 0;
    }
    // Both walkers should spend their walk on the ground, or the comparison is off.
    state.counters["grounded"] = static_cast<double>(grounded) / static_cast<double>(state.iterations());
}

void BM_RawMove(benchmark::State& state) {
    RawScene scene(static_cast<int>(state.range(0)));
    RawMover mover(scene);
    Walk walk;
    int grounded = 0;
    for (auto _ : state) {
        // The mover works with the capsule's middle, so feet on the floor means a centre at y = 1.
        if (walk.Restarts()) mover.Teleport({0.f, kWalkerHeight * 0.5f, 0.f});
        mover.Move(RawScene::Vec(walk.Next(mover.grounded)));
        // Makes the compiler treat the walker's new state as used, since Move returns nothing that
        // could be kept.
        benchmark::ClobberMemory();
        grounded += mover.grounded ? 1 : 0;
    }
    state.counters["grounded"] = static_cast<double>(grounded) / static_cast<double>(state.iterations());
}

// The argument is the number of scattered props; the floor and the walker come on top of it.
void ColliderCounts(benchmark::internal::Benchmark* b) { b->Arg(300)->Arg(1000)->Arg(3000); }
BENCHMARK(BM_EngineRaycast)->Apply(ColliderCounts);
BENCHMARK(BM_RawRaycast)->Apply(ColliderCounts);
BENCHMARK(BM_EngineRaycastAmidMovers)->Arg(3000);
BENCHMARK(BM_RawRaycastAmidMovers)->Arg(3000);
BENCHMARK(BM_EngineOverlapSphere)->Apply(ColliderCounts);
BENCHMARK(BM_RawOverlapSphere)->Apply(ColliderCounts);
BENCHMARK(BM_EngineMove)->Apply(ColliderCounts);
BENCHMARK(BM_RawMove)->Apply(ColliderCounts);

}  // namespace

BENCHMARK_MAIN();
