/*
 * Checks two promises of the interface builders: what lies over a button takes its tap only when
 * styled to, and layout groups space their children without resizing them. The fixture owns the
 * canvas and a tap counter that the button's listener raises. The tests build widgets, step a
 * frame, then click the screen's centre or read the children's world corners.
 */
#include "content/Builders/UiKit.h"

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEvents.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;

class UiKit : public testsupport::EngineTest {
protected:
    UiKit() { canvas.AddComponent<Canvas>(); }

    // A button in the middle of the screen, counting its taps.
    Button& CountedButton() {
        Button& button = content::ScreenTemplate::CenterButton(canvas, "Button", {0.f, 0.f});
        // The listener raises the fixture's own counter, so the total carries over from one click
        // to the next within a test.
        button.onClick.AddListener([this] { ++taps; });
        return button;
    }

    GameObject& canvas = GameObject::Create("Canvas");
    int taps = 0;
};

// Laid over a button as siblings drawn after it, so only their own raycast setting decides who is hit.
TEST_F(UiKit, LabelsAndPicturesLetTapsThroughUnlessTheirStyleStopsThem) {
    CountedButton();
    content::Label(canvas, "Caption", {300.f, 300.f});
    content::Picture(canvas, "Glow", {300.f, 300.f});
    StepFrame();
    UIEvents::Click(content::ScreenTemplate::kCenter);
    EXPECT_EQ(taps, 1) << "a label or a picture over the button must not take its tap";

    content::Label(canvas, "Cover", {300.f, 300.f}, {}, {.raycastTarget = true});
    StepFrame();
    // The count stays at the 1 left by the first click. A 2 here would mean the tap had gone
    // through the cover to the button.
    UIEvents::Click(content::ScreenTemplate::kCenter);
    EXPECT_EQ(taps, 1) << "a label styled to take taps stops them";
}

TEST_F(UiKit, RowsAndColumnsKeepEachChildsOwnSize) {
    GameObject& row = content::Panel(canvas, "Row", {400.f, 200.f}, {0.f, 300.f});
    content::Row(row, 20.f, TextAnchor::MiddleCenter);
    GameObject& column = content::Panel(canvas, "Column", {200.f, 400.f}, {0.f, -300.f});
    content::Column(column, 20.f, TextAnchor::UpperCenter);
    // Both parents get the same two square children, so any difference in the result comes from
    // the layout alone.
    for (GameObject* parent : {&row, &column}) {
        content::Panel(*parent, "A", {60.f, 60.f});
        content::Panel(*parent, "B", {60.f, 60.f});
    }
    StepFrame();

    const auto cell = [](GameObject& parent, int child) -> RectTransform& {
        return RectTransform::Of(parent.transform().GetChild(child).gameObject());
    };
    // Differences between the same corner of two children give the layout step without depending
    // on where the parent stands.
    const auto corner = [&](GameObject& parent, int child) {
        return cell(parent, child).GetWorldCorners()[0];
    };
    for (GameObject* parent : {&row, &column}) {
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(cell(*parent, i).rect().size(), Vector2(60.f, 60.f))
                << parent->name() << " child " << i;
    }
    // The step is one child's width plus the spacing, 60 + 20 = 80.
    EXPECT_FLOAT_EQ(corner(row, 1).x - corner(row, 0).x, 80.f) << "side by side, 20 apart";
    EXPECT_FLOAT_EQ(corner(row, 1).y, corner(row, 0).y);
    // The first child is on top and y grows upwards, so the subtraction runs from child 0 to child
    // 1 to come out positive.
    EXPECT_FLOAT_EQ(corner(column, 0).y - corner(column, 1).y, 80.f) << "one under the other, 20 apart";
    EXPECT_FLOAT_EQ(corner(column, 1).x, corner(column, 0).x);
}

}  // namespace
