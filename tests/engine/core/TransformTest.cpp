/*
 * Checks that a transform's world values stay right when they are kept between reads. The
 * parameterised test builds two equal hierarchies, reads one of them early, applies the same
 * change to both and expects equal values afterwards. A last test covers an object that gains a
 * parent while that parent is being destroyed. A stale value would show up as a difference between
 * the two hierarchies, or as the old parent's pose still showing in the orphan.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// A chain root > mid > leaf with a second root beside it, each posed off the identity.
struct Chain {
    Transform* root;
    Transform* mid;
    Transform* leaf;
    Transform* other;
};
// Parents are linked before the poses are set, so each local value is relative to its final
// parent. The turned and unevenly scaled root makes a change there show in the position, rotation
// and scale of those below it.
Chain MakeChain() {
    Chain c{&GameObject::Create("root").transform(), &GameObject::Create("mid").transform(),
            &GameObject::Create("leaf").transform(), &GameObject::Create("other").transform()};
    c.mid->SetParent(c.root, false);
    c.leaf->SetParent(c.mid, false);
    c.root->SetLocalPosition({1.f, 2.f, 3.f});
    c.root->SetLocalRotation(Quaternion::Euler(10.f, 20.f, 30.f));
    c.root->SetLocalScale({2.f, 1.f, 0.5f});
    c.mid->SetLocalPosition({0.f, 1.f, 0.f});
    c.mid->SetLocalRotation(Quaternion::Euler(0.f, 45.f, 0.f));
    c.leaf->SetLocalPosition({0.5f, 0.f, 2.f});
    c.other->SetLocalPosition({-4.f, 0.f, 0.f});
    c.other->SetLocalRotation(Quaternion::Euler(0.f, -90.f, 0.f));
    return c;
}

// Every world value of a transform, so two can be compared exactly.
struct World {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Vector3 inverse;  // a point taken into local space
    // The inverse point is compared as well, because a stale world-to-local value would not show
    // in the other three.
    bool operator==(const World& o) const {
        return position == o.position && rotation == o.rotation && scale == o.scale && inverse == o.inverse;
    }
};
World Read(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale(), t.InverseTransformPoint({1.f, 1.f, 1.f})};
}

struct ChangeCase {
    const char* what;
    // Takes the chain by reference, since a case may also redirect its pointers.
    std::function<void(Chain&)> change;
};
class TransformWorldValues : public testsupport::EngineTest,
                             public testing::WithParamInterface<ChangeCase> {};
}  // namespace

// World values are kept between reads: after any change, a chain read before it must show exactly what a
// chain read only afterwards shows.
TEST_P(TransformWorldValues, FollowEveryChangeUpTheChain) {
    Chain warm = MakeChain();
    Chain cold = MakeChain();
    // The results are dropped on purpose: reading is what makes the warm chain keep its values
    // before the change. The cold chain is not read until the comparison.
    for (Transform* t : {warm.root, warm.mid, warm.leaf, warm.other}) Read(*t);
    GetParam().change(warm);
    GetParam().change(cold);
    EXPECT_EQ(Read(*warm.leaf), Read(*cold.leaf));
    EXPECT_EQ(Read(*warm.mid), Read(*cold.mid));
    EXPECT_EQ(Read(*warm.root), Read(*cold.root));
    // The matrix is not part of World, so it is compared on its own.
    EXPECT_EQ(warm.leaf->localToWorldMatrix().GetPosition(), cold.leaf->localToWorldMatrix().GetPosition());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformWorldValues,
    testing::Values(
        ChangeCase{"root moved",
                   [](Chain& c) {
                       c.root->SetLocalPosition({5.f, 0.f, 0.f});
                   }},
        ChangeCase{"root turned", [](Chain& c) { c.root->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f)); }},
        ChangeCase{"root scaled",
                   [](Chain& c) {
                       c.root->SetLocalScale({1.f, 3.f, 1.f});
                   }},
        ChangeCase{"mid moved in world",
                   [](Chain& c) {
                       c.mid->SetPosition({0.f, 0.f, 7.f});
                   }},
        ChangeCase{"leaf turned", [](Chain& c) { c.leaf->Rotate(0.f, 30.f, 0.f); }},
        ChangeCase{"mid under another root", [](Chain& c) { c.mid->SetParent(c.other, true); }},
        ChangeCase{"mid under another root, local kept", [](Chain& c) { c.mid->SetParent(c.other, false); }},
        ChangeCase{"mid made a root", [](Chain& c) { c.mid->SetParent(nullptr, false); }},
        ChangeCase{"root destroyed, leaf adopted first",
                   [](Chain& c) {
                       // The leaf has to leave before the root is destroyed, or it would go down
                       // with it. Afterwards mid and root are pointed at the surviving transform,
                       // so that the reads in the test do not touch destroyed ones.
                       c.leaf->SetParent(c.other, false);
                       DestroyImmediate(c.root->gameObject());
                       c.mid = c.other;
                       c.root = c.other;
                   }},
        ChangeCase{"moved, read, moved again", [](Chain& c) {
                       c.root->SetLocalPosition({0.f, 3.f, 0.f});
                       // Makes the leaf keep values again between the two changes, so the second
                       // change has to invalidate them a second time.
                       Read(*c.leaf);
                       c.mid->SetLocalRotation(Quaternion::Euler(90.f, 0.f, 0.f));
                   }}));

namespace {
// Takes a stranger in as it is destroyed and reads its world values there; the stranger is left a root.
class Adopter : public Component {
public:
    // Set by the test before the host is destroyed; OnDestroy uses it unchecked.
    Transform* stranger = nullptr;

protected:
    void OnDestroy() override {
        // With false the stranger keeps its local values, so they now count in the host's space:
        // 10 + 2 * 1 = 12 for x, and a scale of 2.
        stranger->SetParent(&transform(), false);
        EXPECT_EQ(stranger->lossyScale(), Vector3(2.f, 2.f, 2.f));
        EXPECT_EQ(stranger->TransformPoint(Vector3::zero), Vector3(12.f, 0.f, 0.f));
    }
};
using Transforms = testsupport::EngineTest;
}  // namespace

TEST_F(Transforms, AChildAdoptedByADestroyedObjectIsLeftARootWhereItsLocalValuesSay) {
    GameObject& host = GameObject::Create("host");
    host.transform().SetPosition({10.f, 0.f, 0.f});
    host.transform().SetLocalScale({2.f, 2.f, 2.f});
    Transform& stranger = GameObject::Create("stranger").transform();
    stranger.SetLocalPosition({1.f, 0.f, 0.f});
    // Attached after the host is posed, though only the pose at the time of destruction matters.
    host.AddComponent<Adopter>().stranger = &stranger;
    DestroyImmediate(host);
    EXPECT_EQ(stranger.parent(), nullptr);
    // The reads inside OnDestroy saw scale 2 and x = 12. Once the parent is gone those must not
    // linger: the untouched local values, scale 1 and x = 1, are the world values of a root.
    EXPECT_EQ(stranger.lossyScale(), Vector3::one);
    EXPECT_EQ(stranger.TransformPoint(Vector3::zero), Vector3(1.f, 0.f, 0.f));
}
