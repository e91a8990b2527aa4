/*
 * Checks how children are spaced along an axis from three anchors, through the static helper and
 * through a component that sorts chosen axes, and then that line points are read back in index
 * order. The sorting tests build a parent with new children, run one sort and compare local
 * positions.
 */
#include "foundation/Scripts/Extensions/SortExtension.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "foundation/Scripts/Extensions/LineRendererExtension.h"
#include "foundation/Scripts/Object Edit/ObjectsSort.h"
#include "support/EngineTest.h"

using namespace HjExtension;
using namespace engine;

namespace {

class SortExtensionTest : public testsupport::EngineTest {
protected:
    Transform& Parent(int children) {
        Transform& p = GameObject::Create("parent").transform();
        for (int i = 0; i < children; ++i) GameObject::Create("child").transform().SetParent(p);
        return p;
    }
    static std::vector<float> Xs(const Transform& p) {
        std::vector<float> out;
        for (Transform* c : p.Children()) out.push_back(c->localPosition().x);
        return out;
    }
};

struct SortCase {
    SortAnchor mode;
    std::vector<float> xs;
};

// Takes WithParamInterface, since TestWithParam would bring in a second testing::Test base beside
// the fixture's.
class SortExtensionAnchors : public SortExtensionTest, public testing::WithParamInterface<SortCase> {};

TEST_P(SortExtensionAnchors, PlaceChildrenFromTheAnchor) {
    Transform& p = Parent(3);
    SortExtension::SortChildByX(p, GetParam().mode, 2.f);
    EXPECT_EQ(Xs(p), GetParam().xs);
}

// Three children at spacing 2 span 4. First starts the row at 0, Middle shifts it by -2 and Last
// by -4, while the child order stays the same.
INSTANTIATE_TEST_SUITE_P(Cases, SortExtensionAnchors,
                         testing::Values(SortCase{SortAnchor::First, {0.f, 2.f, 4.f}},
                                         SortCase{SortAnchor::Middle, {-2.f, 0.f, 2.f}},
                                         SortCase{SortAnchor::Last, {-4.f, -2.f, 0.f}}));

TEST_F(SortExtensionTest, ObjectsSortSortsOnlyTheFlaggedAxes) {
    Transform& p = Parent(2);
    // Non-zero values on all axes make a wrong write to x or z show up.
    p.GetChild(0).SetLocalPosition({9.f, 9.f, 9.f});
    auto& sorter = p.gameObject().AddComponent<ObjectsSort>();
    sorter.sortByY = true;
    sorter.distanceBetweenY = 3.f;
    sorter.sortMode = SortAnchor::Middle;
    sorter.Sort();
    // Two children 3 apart and centred on zero land at -1.5 and 1.5.
    EXPECT_EQ(p.GetChild(0).localPosition(), Vector3(9.f, -1.5f, 9.f));
    EXPECT_EQ(p.GetChild(1).localPosition(), Vector3(0.f, 1.5f, 0.f));
}

TEST_F(SortExtensionTest, LineRendererPointsComeBackInOrder) {
    testsupport::LogCapture log;
    auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
    // Two positions make 0 and 1 the valid indices, so index 2 logs an error and must not grow the
    // line.
    line.SetPositionCount(2);
    line.SetPosition(1, {1.f, 2.f, 3.f});
    line.SetPosition(2, {0.f, 0.f, 0.f});  // refused
    EXPECT_EQ(log.Errors().size(), 1u);
    const auto points = LineRendererExtension::GetPoints(line);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(LineRendererExtension::ListPosition(line), points);
}

}  // namespace
