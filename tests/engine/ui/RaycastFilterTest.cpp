#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIEvents.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Lets pointers through the left half of its own rectangle.
class LeftHalfHole : public Component, public ICanvasRaycastFilter {
public:
    float splitX = 0.f;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera*) const override {
        return screenPoint.x >= splitX;
    }
};

class RaycastFilter : public testsupport::EngineTest {
protected:
    Canvas& canvas = uitest::MakeCanvas();
    std::vector<std::string> clicks;

    Button& MakeButton(GameObject& parent, const std::string& name) {
        GameObject& go = uitest::MakeRect(parent, name, {0, 0}, {200, 100});
        auto& b = go.AddComponent<Button>();
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST_F(RaycastFilter, FilterOnATargetOrAboveItDecidesWherePointersPass) {
    MakeButton(canvas.gameObject(), "below");
    GameObject& holder = uitest::MakeRect(canvas.gameObject(), "holder", {0, 0}, {200, 100}, false);
    auto& hole = holder.AddComponent<LeftHalfHole>();
    hole.splitX = 100.f;
    MakeButton(holder, "cover");

    UIEvents::Click({50, 50});   // filtered out on the cover: the button below takes it
    UIEvents::Click({150, 50});  // the cover takes it
    hole.SetEnabled(false);      // a disabled filter filters nothing
    UIEvents::Click({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"below", "cover", "cover"}));
}

}  // namespace
