/*
 * Checks where layout groups put their children and when layout runs. Each test builds rectangles
 * under a box or a nested canvas, adds a group, then either forces a rebuild or steps a frame and
 * reads the resulting corners and sizes. Positions are compared as offsets from the box's top-left
 * corner, matching the direction in which groups fill.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LayoutTest : public testsupport::EngineTest {
protected:
    Canvas& canvas = uitest::MakeCanvas();
    // Needs the canvas above it, so the order of these two members matters.
    GameObject& box = uitest::MakeRect(canvas.gameObject(), "box", {0, 0}, {300, 400}, false);

    // Top-left corner of a child in the box's space, measured down from the box's top-left.
    Vector2 TopLeft(GameObject& child) {
        // Corner 1 is the top left. World y grows upwards, so y is subtracted the other way round
        // to give a distance down. World units equal the box's own only while nothing above it is
        // scaled or rotated.
        const Vector3 corner = RectTransform::Of(child).GetWorldCorners()[1];
        const Vector3 origin = RectTransform::Of(box).GetWorldCorners()[1];
        return {corner.x - origin.x, origin.y - corner.y};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitterSizesTheParent) {
    auto& group = box.AddComponent<VerticalLayoutGroup>();
    group.padding = {5, 5, 10, 10};
    group.spacing = 4.f;
    group.childForceExpandHeight = false;
    auto& fitter = box.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject& a = uitest::MakeRect(box, "a", {0, 0}, {100, 50});
    GameObject& hidden = uitest::MakeRect(box, "hidden", {0, 0}, {100, 50});
    hidden.SetActive(false);
    GameObject& b = uitest::MakeRect(box, "b", {0, 0}, {100, 30});
    b.AddComponent<LayoutElement>().preferredHeight = 60.f;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(box));
    EXPECT_EQ(TopLeft(a), Vector2(5, 10));
    // Padding 10 + a's height 50 + spacing 4 = 64. The hidden child takes neither height nor
    // spacing, or b would sit at 118.
    EXPECT_EQ(TopLeft(b), Vector2(5, 64));
    // The LayoutElement's preferred height replaces the 30 that the rectangle was made with.
    EXPECT_EQ(RectTransform::Of(b).rect().height, 60.f);
    EXPECT_EQ(RectTransform::Of(box).rect().height, 10 + 50 + 4 + 60 + 10);
}

TEST_F(LayoutTest, GridFillsRowsAndRunsEveryFrame) {
    auto& grid = box.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 80};
    grid.spacing = {10, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    GameObject* cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = &uitest::MakeRect(box, "cell", {0, 0}, {10, 10});
    StepFrame();  // laid out after LateUpdate
    EXPECT_EQ(TopLeft(*cells[0]), Vector2(0, 0));
    // One column step is the cell width plus spacing, 100 + 10; one row step is 80 + 20. With two
    // columns the third cell wraps to the second row, and the 10 x 10 cells are resized to the
    // cell size.
    EXPECT_EQ(TopLeft(*cells[1]), Vector2(110, 0));
    EXPECT_EQ(TopLeft(*cells[2]), Vector2(0, 100));
    EXPECT_EQ(RectTransform::Of(*cells[2]).rect().size(), Vector2(100, 80));
}

// The frame's layout walks only the canvases that hold a live group, so groups must be found however they
// came to be live (woken late, re-enabled, under a nested canvas) and forgotten when they go.
TEST_F(LayoutTest, TheFramesLayoutFindsGroupsAsTheyComeAndGo) {
    GameObject& nested = uitest::MakeRect(canvas.gameObject(), "nested", {0, 0}, {300, 400});
    nested.AddComponent<Canvas>();
    GameObject& holder = uitest::MakeRect(nested, "holder", {0, 0}, {300, 400});
    holder.SetActive(false);
    auto& grid = holder.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 80};
    GameObject& cell = uitest::MakeRect(holder, "cell", {40, -40}, {10, 10});
    const auto laidOut = [&] { return RectTransform::Of(cell).rect().size() == Vector2(100, 80); };
    // Changing the width alone is enough to make laidOut false, so a later true proves that layout
    // ran again and is no leftover.
    const auto reset = [&] {
        RectTransform::Of(cell).SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 10);
    };
    StepFrame();
    EXPECT_FALSE(laidOut()) << "inactive";
    holder.SetActive(true);
    StepFrame();
    EXPECT_TRUE(laidOut()) << "woken under a nested canvas";
    grid.SetEnabled(false);
    reset();
    StepFrame();
    EXPECT_FALSE(laidOut()) << "disabled";
    grid.SetEnabled(true);
    StepFrame();
    EXPECT_TRUE(laidOut()) << "enabled again";
    Destroy(grid);
    // Destruction takes effect during this frame, in which the grid may still lay out, so the size
    // is reset only afterwards and a further frame gives the verdict.
    StepFrame();
    reset();
    StepFrame();
    EXPECT_FALSE(laidOut()) << "destroyed";
}

}  // namespace
