/*
 * Checks a bonus popup whose reward climbs a ladder by one step per opening and can be doubled by
 * a rewarded video. The fixture builds a world with a bonus of 100, so step index n pays (n + 1) *
 * 100 plainly and twice that by video. Open records the money before a claim and Gained gives the
 * difference afterwards, which makes Open the start of each measurement. The step belongs to the
 * opening and not to the claim: closing unpaid still moves the ladder on.
 */
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/Content.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/GetMoneyItemList_Qv.h"
#include "variant/Scripts/GUI/GetMoneyItem_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace {
using HjExtension::GUI::GUIController;
using variant::GetMoneyGUI_Qv;

// The shipped popup (ladder {1, 2, 3}, video factor 2) over ready ads, in a world whose next worker to
// buy brings a bonus of 100.
class GetMoneyGUI_QvTest : public testsupport::VariantTest {
protected:
    GetMoneyGUI_QvTest() {
        content::RegisterAll();
        ads = &AddAdManager();
        EXPECT_TRUE(StepUntil(
            [this] { return ads->firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([this] { return ads->IsRewardedReady(); }));
        world = MakeWorld("town", "", 4);
        world->Workers->Datas[1]->BonusMoney = BigNumber(100.0);
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
    }
    // Opens the popup (once more) after the last one has closed.
    GetMoneyGUI_Qv& Open() {
        popup = GUIController::Ins().Open<GetMoneyGUI_Qv>();
        EXPECT_NE(popup, nullptr);
        start = world->Money();
        return *popup;
    }
    void CloseAndWait() {
        popup->Close();
        // The close needs time to finish, and the next Open counts as a new opening only after it.
        StepSeconds(1.0);
    }
    // The ladder step each item shows lit, as an index; -1 when none or more than one is lit.
    int LitStep() const {
        // Two lit items return -1 just as none do, so comparing with the expected index also
        // proves that the other items are dark.
        int lit = -1;
        const auto& items = popup->listItem->usingItems;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]->highlightObjects.front()->activeSelf()) continue;
            if (lit != -1) return -1;
            lit = static_cast<int>(i);
        }
        return lit;
    }
    double Gained() const { return (world->Money() - start).ToDouble(); }

    publisher::AdManager* ads = nullptr;
    std::shared_ptr<variant::WorldData_Qv> world;
    GetMoneyGUI_Qv* popup = nullptr;
    BigNumber start;
};

TEST_F(GetMoneyGUI_QvTest, EachOpeningLightsTheNextStepAndWrapsAfterTheLast) {
    // Three steps and four openings: the fourth has to come back to index 0.
    for (const int expected : {0, 1, 2, 0}) {
        Open();
        EXPECT_EQ(popup->index, expected);
        EXPECT_EQ(LitStep(), expected);
        CloseAndWait();
    }
    // The items are read through the popup after its last close, so closing must leave the popup
    // and its list in existence.
    const auto& items = popup->listItem->usingItems;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->next->activeSelf());
    EXPECT_FALSE(items[2]->next->activeSelf()) << "the last step points nowhere";
    // The last step's factor is 3, so its text is 3 * 100.
    EXPECT_EQ(items[2]->rewardText->text, "300");
    EXPECT_EQ(popup->getMoreText->text, "Get X2");
}

TEST_F(GetMoneyGUI_QvTest, APlainCollectPaysTheStepOnceAndAVideoCollectTwiceThat) {
    Open();
    // This opening is closed unpaid, just to bring the next one to step 1, whose factor is 2.
    CloseAndWait();
    Open();  // step 1
    popup->ClickGet();
    popup->ClickGet();
    popup->ClickGetMore();
    StepSeconds(8.0);
    // 2 * 100 from the first press; the second plain press and the video press add nothing.
    EXPECT_DOUBLE_EQ(Gained(), 200.0) << "the first claim alone pays";
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // The video claim below needs a loaded video, so the test waits for one and stops here if none
    // comes.
    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardedReady(); }, 30.0));
    Open();  // step 2
    int claims = 0;
    // Subscribed after the plain claim of step 1, so the count covers the video claim alone.
    auto counted = GetMoneyGUI_Qv::OnClaimed.Subscribe([&](const BigNumber&, bool byVideo) {
        EXPECT_TRUE(byVideo);
        ++claims;
    });
    popup->ClickGetMore();
    popup->ClickGetMore();
    popup->ClickGet();
    StepSeconds(8.0);
    // Step 2 has factor 3, and the video doubles it: 3 * 100 * 2 = 600. The presses that follow
    // the first one are ignored.
    EXPECT_DOUBLE_EQ(Gained(), 600.0);
    EXPECT_EQ(claims, 1);
}

TEST_F(GetMoneyGUI_QvTest, AFailedVideoPaysNothingAndTheOfferStands) {
    Open();
    services().ads.rewardedWatchedToEnd = false;
    popup->ClickGetMore();
    StepSeconds(8.0);
    EXPECT_DOUBLE_EQ(Gained(), 0.0);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The failed video must not have used up the claim: the same popup, still at step 0, pays 1 *
    // 100.
    popup->ClickGet();
    StepSeconds(1.0);
    EXPECT_DOUBLE_EQ(Gained(), 100.0) << "the plain collect still pays";
}

TEST_F(GetMoneyGUI_QvTest, AWorldLoadWhileOpenChangesTheNextPaymentNotTheShownTexts) {
    Open();
    const std::string shown = popup->listItem->usingItems[0]->rewardText->text;
    auto other = MakeWorld("harbour", "", 4);
    other->Workers->Datas[1]->BonusMoney = BigNumber(1000.0);
    // The loader's current world is replaced before the event goes out, so a listener that asks
    // the loader already gets the new world.
    variant::WorldLoader_Qv::Ins()->currentWorld = other;
    variant::WorldLoader_Qv::OnLoadWorldComplete.Invoke(other);
    EXPECT_EQ(popup->listItem->usingItems[0]->rewardText->text, shown);
    const BigNumber before = other->Money();
    popup->ClickGet();
    StepSeconds(1.0);
    // The popup opened on a bonus of 100 and still shows that, yet it pays 1 * 1000, because the
    // amount comes from the world current at the claim. Gained would not do here, as it measures
    // the fixture's first world.
    EXPECT_DOUBLE_EQ((other->Money() - before).ToDouble(), 1000.0);
}

}  // namespace
