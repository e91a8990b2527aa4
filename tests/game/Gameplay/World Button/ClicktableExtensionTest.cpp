/*
 * Checks which world button an action key presses when several are in reach. The tests place
 * buttons along the x axis, pass their colliders to ClicktableExtension with the origin as the
 * position, and count the clicks that arrive.
 */
#include "game/Gameplay/World Button/ClicktableExtension.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "tests/game/Gameplay/World Button/WorldButtonTestSupport.h"

using namespace game;

namespace {

class ActionKey : public worldbuttontest::WorldButtonTest {
protected:
    struct Placed {
        WorldButtonBrk_Qv* point;
        engine::Ref<engine::Collider> collider;
        int clicks = 0;
    };
    // A world button `distance` metres along x from the origin.
    Placed& Make(float distance, bool interactable = true) {
        auto& point = MakePoint<WorldButtonBrk_Qv>(content::kWorldButtonPrefab);
        point.transform().SetPosition({distance, 0.f, 0.f});
        auto& placed = buttons.emplace_back();
        placed.point = &point;
        placed.collider = &point.gameObject().AddComponent<engine::BoxCollider>();
        point.SetInteractable(interactable);
        return placed;
    }
    std::vector<engine::Ref<engine::Collider>> Colliders() const {
        std::vector<engine::Ref<engine::Collider>> out;
        // Keeps the order in which the buttons were made, which decides between equal distances.
        for (const auto& b : buttons) out.push_back(b.collider);
        return out;
    }
    void Count() {
        // Buttons made after this call have no counter, so Count comes after the last Make.
        for (auto& b : buttons) b.point->OnClickEvent = [&b] { ++b.clicks; };
    }
    // A deque keeps its elements in place when it grows at the end, so references from Make and in
    // the click handlers stay valid.
    std::deque<Placed> buttons;
};

TEST_F(ActionKey, PressesTheNearestClickableAndTheFirstOfEqualDistances) {
    Make(1.f, false);  // nearest, but not clickable now
    Make(3.f);
    Make(2.f);
    Make(2.f);
    Count();
    // The button at 1 m is passed over, and of the two at 2 m the earlier one wins.
    EXPECT_TRUE(ClicktableExtension::ClickNearest(Colliders(), {0.f, 0.f, 0.f}));
    EXPECT_EQ(buttons[0].clicks, 0);
    EXPECT_EQ(buttons[1].clicks, 0);
    EXPECT_EQ(buttons[2].clicks, 1);
    EXPECT_EQ(buttons[3].clicks, 0);
}

TEST_F(ActionKey, NothingClickableIsNoPress) {
    Make(1.f, false);
    Count();
    EXPECT_FALSE(ClicktableExtension::ClickNearest(Colliders(), {0.f, 0.f, 0.f}));
    EXPECT_EQ(ClicktableExtension::Nearest({}, {0.f, 0.f, 0.f}), nullptr);
}

}  // namespace
