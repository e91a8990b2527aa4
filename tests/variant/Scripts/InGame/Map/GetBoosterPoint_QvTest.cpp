/*
 * Tests booster and skin points as the shipped builder lays them out, with a real player, booster
 * manager and simulated ads. A booster point empties once its video has been watched to the end
 * and refills when that booster runs out; a skin point disappears as soon as its skin is owned,
 * however that came about. The fixture's constructor brings the ads to a ready state first,
 * because the tests start videos straight away. Time is stepped, so the waits in the tests add up.
 */
#include "variant/Scripts/InGame/Map/GetBoosterPoint_Qv.h"

#include <gtest/gtest.h>

#include "content/Builders/VariantBoosters.h"
#include "content/Builders/VariantPickups.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/services/AdMediation.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/GetSkinPoint_Qv.h"
#include "variant/VariantCharacterSupport.h"

namespace {
using variant::GetBoosterPoint_Qv;

// The shipped pickups of a world (two points of the speed booster among them), the booster manager and
// a ready ad service.
class PickupPoints : public testsupport::VariantTest {
protected:
    // Order matters here: prefabs are registered before the player is instantiated, and the player
    // and managers exist before the pickups are built.
    PickupPoints() {
        content::RegisterAll();
        AddAnalytics();
        auto& ads = AddAdManager();
        varianttest::MakeFloor();
        player = engine::Instantiate(engine::Prefab::Find(content::kVariantPlayerPrefab))
                     ->GetComponent<variant::Player_Qv>();
        auto& managers = engine::GameObject::Create("GameplayManager");
        managers.AddComponent<variant::GameplayManager_Qv>().player = player;
        managers.AddComponent<variant::BoosterManager_Qv>();
        content::VariantPickupsLayout layout;
        layout.boosters = {{content::VariantSpeedBooster(), {4.f, 0.f, 0.f}},
                           {content::VariantSpeedBooster(), {8.f, 0.f, 0.f}},
                           {content::VariantShieldBooster(), {12.f, 0.f, 0.f}}};
        layout.vehiclePoint = {-6.f, 0.f, 0.f};
        layout.skin = "diver";
        layout.skinPoint = {-10.f, 0.f, 0.f};
        content::BuildVariantPickups(layout);
        // The first fullscreen ad has to have been shown and closed, or it could still be on
        // screen when a test starts its own video.
        StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0);
        StepUntil([&] { return ads.IsRewardedReady(); });
        // Sorted by booster ID, with anything that is not the speed booster taken as the shield.
        // The order within speed is whatever the search returns, so tests may treat speed[0] only
        // as one of the two, not as the one at x = 4.
        for (auto* point : engine::FindObjectsOfType<GetBoosterPoint_Qv>()) {
            (point->booster->ID == "vb_speed" ? speed : shield).push_back(point);
        }
    }
    // Plays the point's video through to its answer.
    void Click(GetBoosterPoint_Qv& point) {
        // The 7 seconds cover the whole video and its callback. They also count towards boosters
        // already running.
        point.ClickGet();
        StepSeconds(7.0);
    }

    variant::Player_Qv* player = nullptr;
    std::vector<GetBoosterPoint_Qv*> speed;
    std::vector<GetBoosterPoint_Qv*> shield;
};

TEST_F(PickupPoints, TwoPointsOfOneBoosterEmptyOneAtATimeAndRefillTogether) {
    ASSERT_EQ(speed.size(), 2u);
    ASSERT_EQ(shield.size(), 1u);
    EXPECT_EQ(speed[0]->timeText->text, "30s");
    ASSERT_TRUE(speed[0]->model);
    Click(*speed[0]);
    EXPECT_FALSE(speed[0]->IsFull());
    EXPECT_FALSE(speed[0]->model->activeSelf());
    EXPECT_TRUE(speed[1]->IsFull()) << "only the point taken empties";
    EXPECT_TRUE(player->IsSpeedUp);
    Click(*shield[0]);
    EXPECT_FALSE(shield[0]->IsFull());
    // Two clicks have used 14 seconds; these 23 make it 37 since the speed point was clicked. That
    // is the 7 of its click plus the full 30 of the booster, so it has ended wherever within those
    // 7 it began. The shield was clicked 7 seconds later and its point is still empty.
    StepSeconds(30.0 - 7.0);
    EXPECT_FALSE(player->IsSpeedUp);
    EXPECT_TRUE(speed[0]->IsFull()) << "the booster's end refills its points";
    EXPECT_TRUE(speed[1]->IsFull());
    EXPECT_TRUE(speed[0]->model->activeSelf());
    EXPECT_FALSE(shield[0]->IsFull()) << "another booster's end refills nothing";
}

TEST_F(PickupPoints, AFailedVideoLeavesThePointFullAndUsesNothing) {
    // The video still plays, but reports that it was not watched to the end, so no reward is due.
    services().ads.rewardedWatchedToEnd = false;
    Click(*speed[0]);
    EXPECT_TRUE(speed[0]->IsFull());
    EXPECT_FALSE(player->IsSpeedUp);
    EXPECT_TRUE(SentEvents("use_booster").empty());
}

TEST_F(PickupPoints, ASkinOwnedElsewhereHidesItsPoint) {
    auto* point = engine::FindObjectOfType<variant::GetSkinPoint_Qv>();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(point->skinData);
    EXPECT_TRUE(point->main->activeSelf());
    // The two being different means exactly one is active. Which one is left open, since no remote
    // switch is set up here.
    EXPECT_NE(point->triggerAds->gameObject().activeSelf(), point->watchAds->gameObject().activeSelf())
        << "one payment button at a time";
    // Owned through the skin's data and not through the point, so the point has to notice the
    // change by itself.
    point->skinData->Own("");
    EXPECT_FALSE(point->main->activeSelf());
}

TEST_F(PickupPoints, WithTheRemoteSwitchOffASkinPointTakesClicksOnlyAndItsPaymentOwnsTheSkin) {
    auto* point = engine::FindObjectOfType<variant::GetSkinPoint_Qv>();
    ASSERT_NE(point, nullptr);
    engine::GameObject::Create("Remote").AddComponent<variant::AppRemoteDatas_Qv>().TriggerAds = false;
    // The point was set up in the constructor, before this switch existed, so the choice has to be
    // made again by hand.
    point->SetupAds();
    // 1 is the type that goes with the click button, as the two activity checks below confirm.
    EXPECT_EQ(point->typeWatchAds, 1);
    EXPECT_FALSE(point->triggerAds->gameObject().activeSelf());
    EXPECT_TRUE(point->watchAds->gameObject().activeSelf());
    EXPECT_EQ(point->watchAds->total, point->skinData->AdsPrice);
    // Entry is reported directly instead of walking the player there; the wait then gives a
    // payment by standing time to happen, were it still possible.
    point->OnPlayerEnter(*player);
    StepSeconds(5.0);
    EXPECT_FALSE(point->skinData->IsOwned()) << "standing on it pays nothing";
    int taken = 0;
    auto counted = variant::GetSkinPoint_Qv::OnTaken.Subscribe([&](variant::GetSkinPoint_Qv&) { ++taken; });
    ASSERT_TRUE(point->watchAds->OnGetSucess);
    // Called directly, so no video runs: this tests what the point does once the price is paid.
    // One call must own the skin, hide both the button and the point, and raise OnTaken exactly
    // once.
    point->watchAds->OnGetSucess();  // the videos paid through the button
    EXPECT_TRUE(point->skinData->IsOwned());
    EXPECT_FALSE(point->watchAds->gameObject().activeSelf());
    EXPECT_FALSE(point->main->activeSelf());
    EXPECT_EQ(taken, 1);
}

}  // namespace
