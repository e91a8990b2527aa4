/*
 * Follows a world button from a character's entry to the owner's callback. A point takes a screen
 * button from the pool on enter and gives it back on exit, and the first fixture counts the
 * callbacks. The fill tests add a trigger to the same object that presses the button after some
 * standing time. They call the enter and exit handlers by hand, except the last test, which lets a
 * real player meet a trigger volume.
 */
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/World Button/StartFillTriggerBrk_Qv.h"
#include "game/Gameplay/World Button/StartFillTriggerVip_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "tests/game/Gameplay/World Button/WorldButtonTestSupport.h"

using namespace game;

namespace {

class WorldButtonPoint : public worldbuttontest::WorldButtonTest {
protected:
    WorldButtonBrk_Qv& point = MakePoint<WorldButtonBrk_Qv>(content::kWorldButtonPrefab);
    int clicks = 0;

    WorldButtonPoint() {
        point.OnClickEvent = [this] { ++clicks; };
    }
};

TEST_F(WorldButtonPoint, ShowsItsButtonOnlyWhileACharacterIsInsideAndItIsInteractable) {
    EXPECT_EQ(point.Shown(), nullptr);
    point.OnCharacterEnter(character);
    ASSERT_NE(point.Shown(), nullptr);
    EXPECT_TRUE(point.Clictable());

    point.SetInteractable(false);  // hides at once, the character still inside
    EXPECT_EQ(point.Shown(), nullptr);
    EXPECT_FALSE(point.Clictable());
    point.SetInteractable(true);  // shows again without a new enter
    EXPECT_NE(point.Shown(), nullptr);

    point.SetInteractable(false);
    point.OnCharacterExit(character);  // only clears the inside flag
    EXPECT_FALSE(point.playerInside);
    // Turning the point interactable again shows nothing here, because playerInside was cleared
    // while the button was hidden.
    point.SetInteractable(true);
    EXPECT_EQ(point.Shown(), nullptr);
}

TEST_F(WorldButtonPoint, ATapOnTheScreenButtonRaisesTheOwnersCallbackOnce) {
    point.OnCharacterEnter(character);
    StepFrame();  // the follower's Start binds its button
    FollowTransformButtonBrk_Qv* follower = point.Shown();
    ASSERT_NE(follower, nullptr);
    // Press goes through the UI button and so needs the binding made in Start, while the Click
    // further down calls the follower directly.
    follower->button->Press();
    EXPECT_EQ(clicks, 1);

    point.OnCharacterExit(character);
    EXPECT_TRUE(follower->IsInPool());
    follower->Click();  // a recycled button keeps no link to its point
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldButtonPoint, ShowingAgainReplacesTheButtonWithAFreshOne) {
    point.OnCharacterEnter(character);
    FollowTransformButtonBrk_Qv* first = point.Shown();
    point.OnCharacterEnter(character);
    EXPECT_NE(point.Shown(), nullptr);
    // Both outcomes are accepted: the first button went back to the pool, or the pool handed the
    // same object out again. The single click that follows shows that two enters do not leave two
    // callbacks bound.
    EXPECT_TRUE(first->IsInPool() || first == point.Shown());
    point.Shown()->Click();
    EXPECT_EQ(clicks, 1);
}

// A fill pad beside the button: standing presses once after the fill time; leaving early cancels.
class FillPad : public WorldButtonPoint {
protected:
    StartFillTriggerVip_Qv& pad = point.gameObject().AddComponent<StartFillTriggerVip_Qv>();

    FillPad() {
        pad.button = point;
        StepFrame();
    }
    // Calls both handlers in the order the object's components would get them. The pad fills an
    // image on the button that the point shows, so the point has to handle the enter first.
    void Enter(engine::CharacterController& who) {
        point.OnCharacterEnter(who);  // the point's components come first on the object
        pad.OnCharacterEnter(who);
    }
    void Exit(engine::CharacterController& who) {
        point.OnCharacterExit(who);
        pad.OnCharacterExit(who);
    }
};

TEST_F(FillPad, StandingPressesOnceAfterTheFillTimeAndLeavingEarlyCancels) {
    Enter(character);
    StepFrame();
    ASSERT_NE(point.Shown(), nullptr);
    ASSERT_TRUE(point.Shown()->fillImage);
    // The checks close in on the fill time from both sides: no press after 0.4 s, one press by
    // about 0.6 s. The 2 s after that show that standing on does not press again.
    StepSeconds(0.4);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(point.Shown()->fillImage->fillAmount(), 1.f);
    StepSeconds(0.2);
    EXPECT_EQ(clicks, 1);
    StepSeconds(2.0);
    EXPECT_EQ(clicks, 1);

    // Only the pad is told of this exit, so the point keeps its button on screen and the image can
    // still be read. A finished fill stays at 1 until the next enter sets it to 0.
    pad.OnCharacterExit(character);
    EXPECT_FLOAT_EQ(point.Shown()->fillImage->fillAmount(), 1.f);
    pad.OnCharacterEnter(character);  // restarts from empty
    EXPECT_FLOAT_EQ(point.Shown()->fillImage->fillAmount(), 0.f);
    // 0.3 s is short of the fill time, so the exit has to stop the count; otherwise the following
    // second would finish it and clicks would be 2.
    StepSeconds(0.3);
    pad.OnCharacterExit(character);
    StepSeconds(1.0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FillPad, HidingTheButtonMidFillNeverPressesIt) {
    Enter(character);
    StepSeconds(0.3);
    // The pad gets no exit here, so hiding the button must be enough to stop the press.
    point.SetInteractable(false);
    StepSeconds(1.0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FillPad, AKnockedOutPlayerDoesNotFillButAnyOtherCharacterDoes) {
    auto* player = engine::Instantiate<PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
    ASSERT_NE(player, nullptr);
    StepFrame();
    player->IsKnockedOut = true;
    // This is the controller on the player's own object, which is how the pad can get from the
    // visitor to IsKnockedOut.
    auto& body = *player->GetComponent<engine::CharacterController>();
    Enter(body);
    StepSeconds(1.0);
    EXPECT_EQ(clicks, 0);
    // Ends the first visit, so the press below belongs to the second character alone.
    Exit(body);

    Enter(character);  // no player component: fills
    StepSeconds(1.0);
    EXPECT_EQ(clicks, 1);
}

// Through the player's own trigger dispatcher: standing on the pad presses once after the fill time.
TEST_F(WorldButtonPoint, ThePlayerStandingOnAFillPadPressesItOnce) {
    // The floor is 1 thick and centred at -0.5, so its top lies at height 0. The pad's volume is 1
    // high and centred at 0.5, so it spans 0 to 1, where a body standing on the floor meets it.
    auto& floor = engine::GameObject::Create("Floor");
    floor.transform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({20.f, 1.f, 20.f});
    engine::GameObject& padObject = engine::GameObject::Create("FillPad");
    padObject.transform().SetPosition({0.f, 0.5f, 0.f});
    auto& volume = padObject.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({3.f, 1.f, 3.f});
    auto& button = padObject.AddComponent<WorldButtonBrk_Qv>();  // before the pad: shown, then filled
    button.followerTemplate = engine::Prefab::Find(content::kWorldButtonPrefab);
    padObject.AddComponent<StartFillTriggerVip_Qv>().button = button;
    int presses = 0;
    button.OnClickEvent = [&] { ++presses; };

    auto* player = engine::Instantiate<PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
    ASSERT_NE(player, nullptr);
    // At 0.3 s the button is up but not yet pressed; by 0.8 s there is one press, and 2 s more add
    // none.
    StepSeconds(0.3);
    EXPECT_NE(button.Shown(), nullptr);
    EXPECT_EQ(presses, 0);
    StepSeconds(0.5);
    EXPECT_EQ(presses, 1);
    StepSeconds(2.0);
    EXPECT_EQ(presses, 1);
}

}  // namespace
