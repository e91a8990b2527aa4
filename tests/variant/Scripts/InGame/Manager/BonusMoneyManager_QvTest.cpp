/*
 * Follows when the pacing offers the get-money popup as simulated time passes. An offer depends on
 * the ad manager, the remote period and level, and the purchases in the world, so the fixture
 * readies all of these first and each test adds the pacing itself. The tests then step to either
 * side of a time limit and look at whether the popup is active; the last one reads the purchase
 * events instead.
 */
#include "variant/Scripts/InGame/Manager/BonusMoneyManager_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/services/AdMediation.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace {
using variant::BonusMoneyManager_Qv;
using variant::GetMoneyGUI_Qv;

// The pacing over ready ads whose interstitials may show at any time, a popup period of 10 s, a look at
// the rules every half second and 5 quiet seconds after a purchase; the shipped popup.
class BonusMoneyManager_QvTest : public testsupport::VariantTest {
protected:
    BonusMoneyManager_QvTest() {
        content::RegisterAll();
        AddAnalytics();
        ads = &AddAdManager();
        // With both gaps at zero the time between ads holds no offer back; a test raises the first
        // one to close that gate.
        ads->RemoteSettings.TimeBetweenShowFull = 0;
        ads->RemoteSettings.TimeDelayInterAfterAOA = 0;
        // The app-open ad must have been called and be gone, and an interstitial ready, before any
        // timing starts. EXPECT is used because gtest's ASSERT macros cannot stand in a
        // constructor.
        EXPECT_TRUE(StepUntil(
            [this] {
                return ads->firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd() &&
                       ads->IsInterReady() && ads->CanShowFull();
            },
            30.0));
        remote = &Add<variant::AppRemoteDatas_Qv>("RemoteDatas");
        remote->TimeDelayShowGetMoney = 10.f;
        remote->UseRate = false;
        data = &Add<variant::DataManager_Qv>("DataManager");
        EXPECT_TRUE(StepUntil([this] { return data->IsLoaded; }, 2.0));
        world = MakeWorld("town", "", 20);
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
    }
    BonusMoneyManager_Qv& AddPacing() {
        auto& pacing = Add<BonusMoneyManager_Qv>("BonusMoney");
        // Because the rules are looked at every half second, an offer may come that much after its
        // limit. The tests leave room for it, checking a 10 s period at 8 and at 11 s.
        pacing.delayTimer.timeDelay = 0.5f;
        pacing.delayAfterBuy = 5.f;
        StepFrame();
        return pacing;
    }
    static bool PopupShowing() {
        const auto* popup = engine::FindObjectOfType<GetMoneyGUI_Qv>();
        return popup && popup->gameObject().activeSelf();
    }
    // The popup is used without a null check, so a test must first assert that it is showing.
    static void ClosePopup() { engine::FindObjectOfType<GetMoneyGUI_Qv>()->Close(); }

    publisher::AdManager* ads = nullptr;
    variant::AppRemoteDatas_Qv* remote = nullptr;
    variant::DataManager_Qv* data = nullptr;
    std::shared_ptr<variant::WorldData_Qv> world;
};

TEST_F(BonusMoneyManager_QvTest, OffersOncePerPeriodCountedFromTheClose) {
    AddPacing();
    StepSeconds(8.0);
    EXPECT_FALSE(PopupShowing());
    StepSeconds(3.0);
    ASSERT_TRUE(PopupShowing());
    ClosePopup();
    StepSeconds(8.0);
    EXPECT_FALSE(PopupShowing()) << "the period counts from the close";
    StepSeconds(3.0);
    EXPECT_TRUE(PopupShowing());
}

TEST_F(BonusMoneyManager_QvTest, NoOfferShortlyAfterAPurchase) {
    AddPacing();
    StepSeconds(9.0);
    // Bought at 9 s, so the quiet time runs to 14 s: nothing shows at 13 s although the period
    // ended at 10, and the popup is up by 14.5 s.
    world->Workers->Datas[1]->BeBought();
    StepSeconds(4.0);
    EXPECT_FALSE(PopupShowing()) << "the period is over, the quiet time not";
    StepSeconds(1.5);
    EXPECT_TRUE(PopupShowing());
}

TEST_F(BonusMoneyManager_QvTest, NoOfferWhileNoInterstitialCouldShow) {
    AddPacing();
    ads->RemoteSettings.TimeBetweenShowFull = 1000;
    ads->lastTimeShowFull = 0.f;
    ads->ResetTimeShowFull();
    // Makes sure the gate is really closed, or the 30 s without a popup would prove nothing.
    ASSERT_FALSE(ads->CanShowFull());
    StepSeconds(30.0);
    EXPECT_FALSE(PopupShowing());
    ads->RemoteSettings.TimeBetweenShowFull = 0;
    StepSeconds(1.0);
    EXPECT_TRUE(PopupShowing()) << "the period was over long ago";
}

// Past the remote level the offer comes as often as the interstitial pacing allows.
TEST_F(BonusMoneyManager_QvTest, AdvancedPlayersAreOfferedAtEveryLook) {
    remote->LevelCustomShowInter = 14;
    // Position 15 is past the level of 14.
    world->Workers->Datas[15]->BeBought();
    AddPacing();
    // 6 s is short of the 10 s period, so this offer cannot come from it; nor can the one a second
    // after the close.
    StepSeconds(6.0);
    ASSERT_TRUE(PopupShowing());
    ClosePopup();
    StepSeconds(1.0);
    EXPECT_TRUE(PopupShowing());
}

TEST_F(BonusMoneyManager_QvTest, TheDeveloperSwitchShowsNoPopupAndLeavesThePacingIdle) {
    auto& pacing = AddPacing();
    ads->IsCheating = true;
    StepSeconds(11.0);
    EXPECT_FALSE(PopupShowing());
    EXPECT_FALSE(pacing.isShowingPopup) << "never stuck offering";
    ads->IsCheating = false;
    StepSeconds(11.0);
    // 11 s is a whole period again, so the offer is due wherever the count began while the switch
    // was on.
    EXPECT_TRUE(PopupShowing());
}

TEST_F(BonusMoneyManager_QvTest, EveryBoughtCountChangeSendsItsEvent) {
    AddPacing();
    world->Workers->Datas[2]->BeBought();
    // The same worker again: the event carries its running count, not the size of the change.
    world->Workers->Datas[2]->BeBought();
    EXPECT_EQ(SentEvents("buy_worker"),
              (std::vector<std::string>{"worker_id=w2 count=1 ", "worker_id=w2 count=2 "}));
}

}  // namespace
