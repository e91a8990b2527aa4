/*
 * Drives a built ad worker point frame by frame and checks both ways it sells its worker: standing
 * in the spot until a count-down fills, or clicking a button. The fixture readies the videos,
 * builds the point and keeps the player away from it; each test then walks the player in or out.
 * The readySpawn flag holds while a worker is for sale and drops at the sale, so the tests wait on
 * it. The ad requests are heard through a static event, which shows the location each video was
 * asked under.
 */
#include "variant/Scripts/InGame/Map/GetWorkerPoint_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Builders/VariantOffers.h"
#include "engine/core/Transform.h"
#include "engine/services/AdMediation.h"
#include "tests/variant/ConveyorSupport.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"

namespace {
using variant::GetWorkerPoint_Qv;

constexpr engine::Vector3 kSpot{10.f, 0.f, 10.f};
constexpr engine::Vector3 kAway{-15.f, 0.f, 15.f};

// The world's built ad worker point at kSpot, showing w1 (one video) and back 5 s after each sale, with
// ready videos and a player far from it.
class GetWorkerPoint_QvTest : public varianttest::ConveyorTest {
protected:
    // The ad shown at launch has to come and go before anything else. VideoShowing() looks at any
    // fullscreen ad, so one still open here would pass for a video started by the point.
    GetWorkerPoint_QvTest() {
        ads = &AddAdManager();
        EXPECT_TRUE(StepUntil(
            [this] { return ads->firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([this] { return ads->IsRewardedReady(); }));
        // At a price of 1 a single video is the whole price, so one viewing ends in a sale and
        // leaves no part payment in the watch count.
        Worker(1)->AdsPrice = 1;
        content::VariantOffersLayout layout;
        layout.pointPosition = kSpot;
        layout.pointRespawn = 5.f;
        content::BuildVariantOffers(layout);
        point = engine::FindObjectOfType<GetWorkerPoint_Qv>();
        point->data = Worker(1);  // before its start, as the scene sets it
        player = &AddPlayer(kAway);
        StepFrame();
    }
    // The player is placed there directly, not steered, and two frames then pass so that the point
    // can notice the change before a test reads it.
    void Walk(engine::Vector3 to) {
        player->transform().SetPosition(to);
        StepFrames(2);
    }
    // Counts the seats whose worker carries the very data object of w1. HasWorker() is asked
    // first, so an empty seat's worker is not read.
    int SeatedW1() const {
        int n = 0;
        for (const auto* slot : Slots()) n += slot->HasWorker() && slot->worker->Data == Worker(1) ? 1 : 0;
        return n;
    }
    static bool VideoShowing() { return engine::AdMediation::Get().IsShowingFullscreenAd(); }

    publisher::AdManager* ads = nullptr;
    GetWorkerPoint_Qv* point = nullptr;
    variant::Player_Qv* player = nullptr;
};

TEST_F(GetWorkerPoint_QvTest, StandingInTheSpotPaysAVideoAndTheWorkerWalksHomeThenAnotherStandsThere) {
    ASSERT_TRUE(point->readySpawn);
    ASSERT_TRUE(point->worker);
    EXPECT_EQ(point->typeWatchAds, GetWorkerPoint_Qv::kCountDownType) << "the remote default";
    EXPECT_TRUE(point->triggerAds->gameObject().activeSelf());
    EXPECT_FALSE(point->watchAds->gameObject().activeSelf());
    int got = 0;
    // The handlers write to got and placements by reference, so each of these is declared before
    // its subscription and outlives it.
    auto counted = GetWorkerPoint_Qv::OnGot.Subscribe([&](const variant::WorkerData_Qv&) { ++got; });
    std::vector<std::string> placements;
    auto asked = publisher::AdManager::OnCallShowAds.Subscribe(
        [&](const std::string&, const std::string& location, bool) { placements.push_back(location); });
    Walk(kSpot);
    ASSERT_TRUE(StepUntil([] { return VideoShowing(); }, 3.0)) << "the count-down fills in a second";
    ASSERT_TRUE(StepUntil([this] { return !point->readySpawn; }, 10.0));
    EXPECT_EQ(got, 1);
    EXPECT_EQ(placements, std::vector<std::string>{"ad_worker_point_w1"}) << "its location and the worker";
    EXPECT_FALSE(point->triggerAds->gameObject().activeSelf());
    // The player steps out before the 5 s respawn is over, so the next copy finds nobody in the
    // spot and is still for sale at the last checks.
    Walk(kAway);
    ASSERT_TRUE(StepUntil([this] { return SeatedW1() == 1; }, 30.0)) << "it walks into the house";
    ASSERT_TRUE(StepUntil([this] { return point->readySpawn; }, 6.0)) << "the next copy stands on the spot";
    EXPECT_TRUE(point->triggerAds->gameObject().activeSelf());
    EXPECT_EQ(data->WatchCount(), 0) << "the video paid the price";
}

// Without the remote count-down switch the click button sells the worker, under its location alone.
TEST_F(GetWorkerPoint_QvTest, TheClickButtonPaysUnderItsOwnLocation) {
    auto& remote = Add<variant::AppRemoteDatas_Qv>("RemoteDatas");
    remote.TriggerAds = false;
    // The point has already started with the count-down by now, so the changed switch counts only
    // once SetupAds() picks the type again.
    point->SetupAds();
    EXPECT_EQ(point->typeWatchAds, GetWorkerPoint_Qv::kClickType);
    EXPECT_FALSE(point->triggerAds->gameObject().activeSelf());
    ASSERT_TRUE(point->watchAds->gameObject().activeSelf());
    std::vector<std::string> placements;
    auto asked = publisher::AdManager::OnCallShowAds.Subscribe(
        [&](const std::string&, const std::string& location, bool) { placements.push_back(location); });
    Walk(kSpot);
    // Two seconds is twice the count-down's fill, so a count-down still running would have sold
    // the worker by now.
    StepSeconds(2.0);
    EXPECT_TRUE(point->readySpawn) << "standing there buys nothing";
    point->watchAds->OnClickUIButton();
    ASSERT_TRUE(StepUntil([this] { return !point->readySpawn; }, 10.0));
    EXPECT_EQ(placements, std::vector<std::string>{"ad_worker_point"});
    EXPECT_FALSE(point->watchAds->gameObject().activeSelf());
}

TEST_F(GetWorkerPoint_QvTest, WalkingOutBeforeTheFillEndsPaysNothing) {
    Walk(kSpot);
    // Half of the one-second fill. The 2 s after walking out would be enough for a fill that kept
    // running, or started over, to end in a video.
    StepSeconds(0.5);
    Walk(kAway);
    StepSeconds(2.0);
    EXPECT_FALSE(VideoShowing());
    EXPECT_TRUE(point->readySpawn);
}

// Seats that are all locked and empty leave nothing to sell.
TEST_F(GetWorkerPoint_QvTest, AHouseWithNoRoomPlaysNoVideo) {
    // The locks are set while the player is still away, so the count-down cannot start with room
    // in the house. The 3 s that follow are three times the fill.
    for (auto* slot : Slots()) slot->SetLock(true);
    Walk(kSpot);
    StepSeconds(3.0);
    EXPECT_FALSE(VideoShowing());
    EXPECT_TRUE(point->readySpawn);
}

}  // namespace
