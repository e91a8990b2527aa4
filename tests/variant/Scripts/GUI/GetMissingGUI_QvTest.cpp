/*
 * Plays a popup that offers one missed worker for a rewarded video, in the conveyor world, with
 * the video's result under the test's control. The fixture waits until a video is ready, Offer
 * opens the popup and gathers each reported outcome, and a test then presses or closes and steps
 * time before it looks at seats, money and outcomes. Video and closing run on stepped time, which
 * is why the outcomes are compared after a wait.
 */
#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "tests/variant/ConveyorSupport.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"

namespace {
using HjExtension::GUI::GUIController;
using variant::GetMissingGUI_Qv;

// The shipped popup over the conveyor world's player house, with ready videos.
class GetMissingGUI_QvTest : public varianttest::ConveyorTest {
protected:
    GetMissingGUI_QvTest() {
        ads = &AddAdManager();
        // The ad manager's first show has to be over before a test begins, because VideoShowing
        // reports any fullscreen ad and could not tell that one from a rewarded video.
        EXPECT_TRUE(StepUntil(
            [this] { return ads->firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([this] { return ads->IsRewardedReady(); }));
    }
    // Opened on `worker`; each outcome it reports is kept in `outcomes`.
    GetMissingGUI_Qv& Offer(const WorkerPtr& worker) {
        popup = GUIController::Ins().Open<GetMissingGUI_Qv>();
        EXPECT_NE(popup, nullptr);
        popup->SetData(worker, [this](bool taken) { outcomes.push_back(taken); });
        StepFrame();
        return *popup;
    }
    int Seated(const WorkerPtr& worker) const {
        int n = 0;
        // HasWorker is tested first so that an empty slot's worker is not read. The match is by
        // data pointer, so two slots holding the same data count as 2.
        for (const auto* slot : Slots()) n += slot->HasWorker() && slot->worker->Data == worker ? 1 : 0;
        return n;
    }
    static bool VideoShowing() { return engine::AdMediation::Get().IsShowingFullscreenAd(); }

    publisher::AdManager* ads = nullptr;
    GetMissingGUI_Qv* popup = nullptr;
    std::vector<bool> outcomes;
};

TEST_F(GetMissingGUI_QvTest, ATakenOfferSeatsTheWorkerCountsItBoughtAndReportsTrueOnce) {
    const WorkerPtr missed = Worker(2);
    const BigNumber money = world->Money();
    Offer(missed);
    EXPECT_EQ(popup->priceText->text, "$1K");
    popup->ClickGet();
    // The second press comes before any time has passed, while the first is still being served; it
    // must not buy a second copy.
    popup->ClickGet();
    StepSeconds(8.0);
    EXPECT_EQ(Seated(missed), 1) << "one video, one worker";
    EXPECT_EQ(missed->BoughtCount(), 1);
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), money.ToDouble()) << "no money is spent";
    // Closing after a taken offer must not add a false behind the true already reported.
    popup->Close();
    StepSeconds(1.0);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(GetMissingGUI_QvTest, ClosingWithoutTakingReportsFalseOnceAndAFailedVideoNothing) {
    Offer(Worker(1));
    // The video will end without being watched through, so the press earns nothing and the popup
    // has no outcome to report yet.
    services().ads.rewardedWatchedToEnd = false;
    popup->ClickGet();
    StepSeconds(8.0);
    EXPECT_TRUE(outcomes.empty()) << "the offer stands";
    EXPECT_EQ(Seated(Worker(1)), 0);
    popup->Close();
    popup->Close();
    StepSeconds(1.0);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

// Seats that are all locked and empty leave nothing to sell.
TEST_F(GetMissingGUI_QvTest, AHouseWithNoRoomIsToldBeforeAnyVideoPlays) {
    for (auto* slot : Slots()) slot->SetLock(true);
    Offer(Worker(1));
    popup->ClickGet();
    StepFrames(3);
    EXPECT_FALSE(VideoShowing());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(GetMissingGUI_QvTest, AFullHouseSellsItsCheapestWorkerAndSeatsTheOfferInItsSeat) {
    const auto slots = Slots();
    // Slot 3 alone gets Worker(1), the cheapest here; the other slots get Worker(2). The sale
    // therefore has one possible target.
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->InitWorker(Worker(i == 3 ? 1 : 2));
    Offer(Worker(3));  // the game pauses: the piles stop growing
    // Money and pile are read after Offer, when the pause holds them still. Read earlier, the pile
    // could grow before the sale and the sum below would not match.
    const BigNumber money = world->Money();
    const double pile = slots[3]->GetMoneyEarned().ToDouble();
    popup->ClickGet();
    StepSeconds(8.0);
    EXPECT_EQ(slots[3]->worker->Data, Worker(3)) << "the cheapest worker's seat";
    EXPECT_EQ(Seated(Worker(1)), 0);
    EXPECT_DOUBLE_EQ((world->Money() - money).ToDouble(), Worker(1)->Price.ToDouble() / 2.0 + pile)
        << "half its price and its pile";
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
