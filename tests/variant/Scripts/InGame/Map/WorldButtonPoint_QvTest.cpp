/*
 * Checks how points in the world lend a screen button to the player while he stands in their area.
 * Entering an interactable point takes a follower from the pool and writes its caption; leaving,
 * disabling or destroying the point gives it back. Clicks by tap, key or direct call travel from
 * the follower to the point's callback. A point listens to its area only after its start, so a
 * frame must be stepped between making a point and entering it.
 */
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

#include <string>

#include <gtest/gtest.h>

#include "content/Builders/CameraRig.h"
#include "content/Builders/WorldButtons.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "support/InputDriver.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButtonClick_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButton_Qv.h"
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"

namespace {
using testsupport::InputDriver;
using variant::TextButton_Qv;
using variant::WorldButton_Qv;

// World buttons on the shipped follower templates, under the follower canvas and a camera looking at
// the origin; the player is told of the areas directly, as his trigger check would.
class WorldButtons : public testsupport::VariantTest {
protected:
    WorldButtons() {
        // Registration comes first because MakePoint looks up its follower templates by name among
        // the registered prefabs.
        content::RegisterAll();
        content::BuildFollowerCanvas();
        auto& camera = engine::GameObject::Create(content::kMainCameraName);
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0.f, 5.f, -10.f});
        camera.AddComponent<engine::Camera>();
        player = &engine::GameObject::Create("Player").AddComponent<variant::Player_Qv>();
    }
    // Builds a point of any kind with its trigger area on the same object. Area and template are
    // assigned before the next frame, when the point's start uses the area. The returned reference
    // belongs to the game object and is valid only as long as that object lives.
    template <typename T>
    T& MakePoint(const char* followerTemplate) {
        auto& go = engine::GameObject::Create("Point");
        auto& point = go.AddComponent<T>();
        point.area = go.AddComponent<variant::PlayerTriggerArea_Qv>();
        point.followerTemplate = engine::Prefab::Find(followerTemplate);
        return point;
    }
    template <typename T>
    void Enter(T& point) {
        point.area->OnPlayerEnter(*player);
    }
    template <typename T>
    void Exit(T& point) {
        point.area->OnPlayerExit(*player);
    }

    variant::Player_Qv* player = nullptr;
};

class PlainWorldButton : public WorldButtons {
protected:
    PlainWorldButton() {
        point.OnClickEvent = [this] { ++clicks; };
        StepFrame();  // its start listens to its area
    }
    // The initializer runs after the base constructor, so the prefabs are registered by then, and
    // before this class's constructor body, which already uses the point.
    WorldButton_Qv& point = MakePoint<WorldButton_Qv>(content::kVariantBuyButtonPrefab);
    int clicks = 0;
};

TEST_F(PlainWorldButton, ShowsItsButtonOnlyWhileThePlayerIsInsideAndItIsInteractable) {
    point.SetInteractable(false);
    Enter(point);
    EXPECT_EQ(point.Shown(), nullptr) << "entering a point that is not interactable shows nothing";
    point.SetInteractable(true);
    EXPECT_NE(point.Shown(), nullptr) << "shown at once, the player still inside";

    point.SetInteractable(false);
    EXPECT_EQ(point.Shown(), nullptr) << "removed at once";
    Exit(point);
    point.SetInteractable(true);
    EXPECT_EQ(point.Shown(), nullptr) << "the player has left";

    Enter(point);
    variant::FollowTransformButton_Qv* first = point.Shown();
    ASSERT_NE(first, nullptr);
    point.SetInteractable(true);  // a fresh one, the old one back in the pool
    EXPECT_NE(point.Shown(), nullptr);
    // The pool may hand the very same follower straight back, so either outcome is accepted: the
    // old one is pooled, or it is the one shown again.
    EXPECT_TRUE(first->IsInPool() || first == point.Shown());
    Exit(point);
    EXPECT_EQ(point.Shown(), nullptr);
}

TEST_F(PlainWorldButton, ATapOnItsScreenButtonClicksOnceAndARecycledButtonKeepsNoLink) {
    Enter(point);
    StepFrames(2);  // the follower's start binds its button, its late update places it
    variant::FollowTransformButton_Qv* follower = point.Shown();
    ASSERT_NE(follower, nullptr);
    InputDriver::Tap(follower->gameObject());
    StepFrame();
    EXPECT_EQ(clicks, 1);

    Exit(point);
    EXPECT_TRUE(follower->IsInPool());
    // A pooled follower may serve another point next, so its link to this one must be cut on
    // release; otherwise this click would raise the count to 2.
    follower->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlainWorldButton, EOnAKeyboardClicksOnlyWhileItIsShown) {
    InputDriver::Service().SetKeyboardPresent(true);
    const struct {
        bool inside;
        bool interactable;
        int clicks;
    } cases[] = {{false, true, 0}, {true, false, 0}, {true, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "inside " << c.inside << ", interactable " << c.interactable);
        clicks = 0;
        if (c.inside) Enter(point);
        point.SetInteractable(c.interactable);
        // The key is held over one frame and let go over another, so the expected single click
        // also shows that the release does not count.
        InputDriver::Press(engine::KeyCode::E);
        StepFrame();
        InputDriver::Release(engine::KeyCode::E);
        StepFrame();
        EXPECT_EQ(clicks, c.clicks);
        // This also runs in the case where the player did not enter, so leaving without entering
        // has to be harmless.
        Exit(point);
    }
    InputDriver::Service().SetKeyboardPresent(false);
    clicks = 0;
    Enter(point);
    InputDriver::Press(engine::KeyCode::E);
    StepFrame();
    EXPECT_EQ(clicks, 0) << "no keyboard, no key";
}

TEST_F(PlainWorldButton, AHiddenPointGivesItsButtonBackToThePool) {
    Enter(point);
    variant::FollowTransformButton_Qv* follower = point.Shown();
    ASSERT_NE(follower, nullptr);
    point.gameObject().SetActive(false);
    EXPECT_TRUE(follower->IsInPool());
    point.gameObject().SetActive(true);
    EXPECT_EQ(point.Shown(), nullptr) << "until the player enters again";
    Enter(point);
    EXPECT_NE(point.Shown(), nullptr);

    // Read again, because the second entry may have been given a different follower from the pool.
    follower = point.Shown();
    engine::Destroy(point.gameObject());
    // The destruction is carried out by the time this frame ends. The follower is still read
    // afterwards, which works only because it went back to the pool and outlived the point.
    StepFrame();
    EXPECT_TRUE(follower->IsInPool()) << "released, not destroyed with it";
}

TEST_F(WorldButtons, EachKindWritesItsCaptionWhenItsButtonShows) {
    auto& sell = MakePoint<variant::WorldSellButton_Qv>(content::kVariantTextButtonPrefab);
    sell.price = foundation::BigNumber(1500.0);
    auto& addTime = MakePoint<variant::AddBarrierTimeButton_Qv>(content::kVariantTextButtonPrefab);
    addTime.time = 7;
    auto& addClick = MakePoint<variant::AddBarrierTimeButtonClick_Qv>(content::kVariantTextButtonPrefab);
    addClick.time = 7;
    StepFrame();
    const struct {
        variant::WorldButtonPoint_Qv<TextButton_Qv>* point;
        const char* caption;
    } cases[] = {{&sell, "$1.50K"}, {&addTime, "+7 minutes"}, {&addClick, "Add minutes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        c.point->area->OnPlayerEnter(*player);
        ASSERT_NE(c.point->Shown(), nullptr);
        EXPECT_EQ(c.point->Shown()->contentText->text, c.caption);
    }
    // The caption is written when the button appears, so a new price shows only the next time the
    // player enters.
    sell.price = foundation::BigNumber(10.0);
    EXPECT_EQ(sell.Shown()->contentText->text, "$1.50K") << "a shown button keeps its caption";

    int added = 0;
    addClick.OnGetSucess = [&] { ++added; };
    addClick.Shown()->Click();
    EXPECT_EQ(added, 1);
}

TEST_F(WorldButtons, AWatchAdsCaptionFollowsTheSharedCountAndAClickPaysFromIt) {
    auto& data = Add<variant::DataManager_Qv>("DataManager");
    auto& watch = MakePoint<variant::WatchAdsButton_Qv>(content::kVariantTextButtonPrefab);
    auto& trigger = MakePoint<variant::TriggerAdsButton_Qv>(content::kVariantTextButtonPrefab);
    watch.location = "test_point";
    StepFrame();
    data.SetWatchCount(2);
    watch.SetTotal(3);
    trigger.SetTotal(3);
    Enter(watch);
    Enter(trigger);
    EXPECT_EQ(watch.Shown()->contentText->text, "2/3");
    EXPECT_EQ(trigger.Shown()->contentText->text, "2/3");
    // Unlike a price, the shared count reaches buttons that are already shown, and both change in
    // place. The total belongs to each point: raising one to 4 turns its caption into 3/4.
    data.SetWatchCount(3);
    EXPECT_EQ(watch.Shown()->contentText->text, "3/3");
    EXPECT_EQ(trigger.Shown()->contentText->text, "3/3");
    trigger.SetTotal(4);
    EXPECT_EQ(trigger.Shown()->contentText->text, "3/4");

    int paid = 0;
    watch.OnGetSucess = [&] { ++paid; };
    // The count of 3 meets the total of 3, so the click succeeds and takes the total off the
    // shared count: 3 - 3 = 0.
    watch.Shown()->Click();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(data.WatchCount(), 0);
    EXPECT_EQ(watch.Shown()->contentText->text, "0/3");
}

TEST_F(WorldButtons, AFillRunsItsEndOnceFullAndAStoppedOneNever) {
    auto& point = MakePoint<variant::TriggerAdsButton_Qv>(content::kVariantTextButtonPrefab);
    StepFrame();
    int ends = 0;
    // This callback is dropped, not kept for later; otherwise the count checked below would be 2
    // instead of 1.
    point.FillAdsCountDown([&] { ++ends; });  // nothing shown: nothing to fill
    Enter(point);
    point.FillAdsCountDown([&] { ++ends; });
    StepSeconds(0.5);
    const engine::Image& ring = *point.Shown()->aroundAds;
    EXPECT_GT(ring.fillAmount(), 0.f);
    EXPECT_LT(ring.fillAmount(), 1.f);
    // Together with the first half second this makes 1.1 s, enough for the ring to fill, run the
    // callback and empty itself.
    StepSeconds(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(ring.fillAmount(), 0.f) << "emptied when full";

    point.FillAdsCountDown([&] { ++ends; });
    StepSeconds(0.5);
    Exit(point);  // the owner stops the fill when the player leaves
    // The follower is already back in the pool here, so stopping must also work with no button
    // shown, and the callback must stay unrun.
    point.StopAdsCountDown();
    StepSeconds(1.0);
    EXPECT_EQ(ends, 1);

    Enter(point);
    TextButton_Qv* follower = point.Shown();
    point.FillAdsCountDown([&] { ++ends; });
    StepSeconds(0.5);
    // Stopped while the button is still shown, the ring has to empty at once rather than freeze
    // half full.
    point.StopAdsCountDown();
    EXPECT_FLOAT_EQ(follower->aroundAds->fillAmount(), 0.f);
    StepSeconds(1.0);
    EXPECT_EQ(ends, 1);
}

}  // namespace
