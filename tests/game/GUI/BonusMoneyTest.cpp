/*
 * Checks when the get-money popup is offered and what its two claims pay. The BonusMoney fixture
 * brings up ads, saved data, a world and a player in that order, and AddPacing then sets the
 * remote values, session count and move speed that decide between an immediate offer and a wait
 * for the timer. The pacing tests step time and look for the popup, while the claim tests open it
 * through the GUI controller and compare the world's money before and after. Money is measured
 * from a start value that has to be read again before a second claim.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/BonusMoneyManagerBrk_Qv.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::GetMoneyGUIBrk_Qv;

// A worker that is being carried off the field and has not got away yet.
class StolenWorker : public game::CollectableWorker {
public:
    void EnterSlot(engine::Transform& slot) override { transform().SetParent(slot); }
    // In no slot and not yet stolen: with such a worker collected and the steal zone entered, the
    // player has to count as stealing.
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return false; }
    void BackToLastSlot() override {}
    void BeDrop(engine::Transform&) override {}
    std::string DataID() const override { return "w0"; }
};

// The real get-money template over a ready interstitial and rewarded video, in a world whose highest
// owned worker brings 1,000, with a player who has stolen enough for interstitials.
class BonusMoney : public testsupport::GameDataTest {
protected:
    BonusMoney() {
        content::RegisterAll();
        ads = &AddAdManager();
        remote = &Add<game::AppRemoteDatasBrk_Qv>("RemoteDatas");
        data = &Add<game::DataManagerBrk_Qv>("DataManager");
        // The steal count is written only once the data manager reports that its data is loaded.
        EXPECT_TRUE(StepUntil([this] { return data->IsLoaded; }, 2.0));
        data->SetStealCount(5);
        // Both interstitial waits are set to zero ahead of the step below, which needs CanShowFull
        // to come true within 30 seconds.
        ads->RemoteSettings.TimeBetweenShowFull = 0;
        ads->RemoteSettings.TimeDelayInterAfterAOA = 0;
        EXPECT_TRUE(StepUntil(
            [this] {
                // The conditions have to hold in the same frame, so a test starts with both kinds
                // of ad loaded and nothing covering the screen.
                return ads->firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd() &&
                       ads->IsInterReady() && ads->IsRewardedReady() && ads->CanShowFull();
            },
            30.0));
        // Without a world loader yet, the app manager's boot chain loads no scene over this one; its
        // loading screen stays up and holds back the mode menu.
        AddAppManager();
        StepFrames(2);
        world = MakeWorld("lava", 2);
        world->Workers->Datas[0]->BonusMoney = BigNumber(1000.0);
        AddLoader(world);
        player = &Add<game::PlayerBrk_Qv>("Player");
        start = world->Money();
    }
    game::BonusMoneyManagerBrk_Qv& AddPacing(bool spam, int sessions, int speed) {
        remote->UseSessionSpam = spam;
        remote->TimeDelayShowGetMoney = 10.f;
        foundation::PlayerDatas::SetSessionCount(sessions);
        // The speed is changed in a copy that then replaces the player's config, so the config
        // object he shared before keeps its values.
        auto config = std::make_shared<game::PlayerConfigBrk_Qv>(*player->configs);
        config->BaseMoveSpeed = speed;
        player->configs = config;
        auto& pacing = Add<game::BonusMoneyManagerBrk_Qv>("BonusMoney");
        // Shortened before the component's first frame, so an immediate offer comes about half a
        // second in, and tests still have a moment to arrange the player.
        pacing.delayTimer.timeDelay = 0.5f;
        StepFrame();
        pacing.OnFetchComplete();  // as the fetched remote values arrive, and the timer re-armed after
        // Restarts the 10-second wait from here, which lets the tests count their seconds from the
        // return of this method.
        pacing.timer.ResetNextTime();
        return pacing;
    }
    // Looked up anew at each call. A closed popup is expected not to be found, although tests go
    // on using the pointer they got when opening it.
    static GetMoneyGUIBrk_Qv* Popup() { return engine::FindObjectOfType<GetMoneyGUIBrk_Qv>(); }
    static bool PopupShowing() { return Popup() != nullptr; }
    double Gained() const { return (world->Money() - start).ToDouble(); }

    game::AppRemoteDatasBrk_Qv* remote = nullptr;
    game::DataManagerBrk_Qv* data = nullptr;
    publisher::AdManager* ads = nullptr;
    game::PlayerBrk_Qv* player = nullptr;
    std::shared_ptr<game::WorldDataBrk_Qv> world;
    BigNumber start;
};

// Which players get the popup at every chance and which wait for the pacing timer.
struct PacingCase {
    const char* name;
    // With the rule on, sessions decide: 2 are enough even at speed 5, while 1 is too few even at
    // speed 200. With it off, speed decides: 150 is enough without any session, 149 is not even
    // with 5.
    bool spam;
    int sessions;
    int speed;
    bool atOnce;
};
class BonusMoneyPacing : public BonusMoney, public testing::WithParamInterface<PacingCase> {};

TEST_P(BonusMoneyPacing, OpensAtOnceOrOnlyThroughTheTimer) {
    const PacingCase& c = GetParam();
    AddPacing(c.spam, c.sessions, c.speed);
    // Five seconds is far beyond the short delay and half of the timer, so a popup seen now did
    // not wait for the timer. At 11 seconds the timer has run out as well.
    StepSeconds(5.0);
    EXPECT_EQ(PopupShowing(), c.atOnce);
    StepSeconds(6.0);
    EXPECT_TRUE(PopupShowing()) << "the timer's 10 seconds are up";
}
// gtest appends these names to the test name, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BonusMoneyPacing,
                         testing::Values(PacingCase{"EnoughSessions", true, 2, 5, true},
                                         PacingCase{"TooFewSessions", true, 1, 200, false},
                                         PacingCase{"FastWithoutSessionRule", false, 0, 150, true},
                                         PacingCase{"SlowWithoutSessionRule", false, 5, 149, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BonusMoney, NeverOpensASecondWhileOneIsUpNorWhileThePlayerSteals) {
    const int popupsBefore = HjExtension::GUI::BasePopupGUI::OpeningCount;
    auto& pacing = AddPacing(true, 5, 5);
    auto& worker = engine::GameObject::Create("Worker").AddComponent<StolenWorker>();
    player->workerCollector =
        engine::GameObject::Create("Collector").AddComponent<game::WorkerCollectorBrk_Qv>();
    player->workerCollector->Collect(&worker);
    player->EnterStealZone();
    ASSERT_TRUE(player->IsStealing());
    // Six times the shortened delay, so it is the stealing that holds the popup back and not the
    // delay.
    StepSeconds(3.0);
    EXPECT_FALSE(PopupShowing());
    player->workerCollector->Clear();
    ASSERT_TRUE(StepUntil([] { return PopupShowing(); }, 2.0));
    EXPECT_TRUE(pacing.isShowingPopup);
    const int opened = GetMoneyGUIBrk_Qv::OpenCount();
    StepSeconds(5.0);
    EXPECT_EQ(GetMoneyGUIBrk_Qv::OpenCount(), opened);
    EXPECT_EQ(HjExtension::GUI::BasePopupGUI::OpeningCount, popupsBefore + 1);
    // The flag is checked without stepping a frame, so the close callback has to run inside Close
    // itself.
    Popup()->Close();
    EXPECT_FALSE(pacing.isShowingPopup) << "the close callback ends the showing";
}

TEST_F(BonusMoney, EachClaimPaysOnceHoweverOftenItIsTapped) {
    auto* popup = HjExtension::GUI::GUIController::Ins().Open<GetMoneyGUIBrk_Qv>();
    ASSERT_NE(popup, nullptr);
    StepFrame();
    const double step = 1000.0 * popup->rewardData[static_cast<size_t>(popup->index)].Multiplier;
    // The three taps fall in one frame, before the popup can disappear, so the claim itself has to
    // block the later ones, the video claim included.
    popup->ClickGet();
    popup->ClickGet();
    popup->ClickGetMore();
    StepSeconds(8.0);
    EXPECT_DOUBLE_EQ(Gained(), step) << "the first claim alone pays";
    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardedReady(); }, 20.0));
    start = world->Money();
    // Opening moves on to the next step of the ladder, which is why the expected amount is worked
    // out again below.
    popup->Open();
    const double next = 1000.0 * popup->rewardData[static_cast<size_t>(popup->index)].Multiplier;
    popup->ClickGetMore();
    popup->ClickGetMore();
    popup->ClickGet();
    StepSeconds(8.0);
    EXPECT_DOUBLE_EQ(Gained(), next * popup->bonusMultiplier);
}

TEST_F(BonusMoney, AFailedVideoLeavesTheOfferStanding) {
    auto& gui = HjExtension::GUI::GUIController::Ins();
    auto* popup = gui.Open<GetMoneyGUIBrk_Qv>();
    StepFrame();
    popup->ClickGetMore();
    ASSERT_TRUE(StepUntil([] { return !PopupShowing(); }, 8.0));
    // Taken after the first video has paid, so its reward does not count in the checks that
    // follow.
    start = world->Money();
    gui.Open<GetMoneyGUIBrk_Qv>();
    StepFrame();
    // Guards the premise: the first claim used up the loaded video and the popup was reopened
    // right away. If a video were ready here, the next tap would not be a failed one.
    ASSERT_FALSE(ads->IsRewardedReady()) << "the next video is still loading";
    popup->ClickGetMore();
    StepSeconds(1.0);
    EXPECT_DOUBLE_EQ(Gained(), 0.0);
    EXPECT_TRUE(PopupShowing());
    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardedReady(); }, 30.0));
    popup->ClickGetMore();
    StepSeconds(8.0);
    EXPECT_GT(Gained(), 0.0) << "the offer stood for a second try";
    EXPECT_FALSE(PopupShowing());
}

TEST_F(BonusMoney, AnEmptyLadderPaysTheBaseReward) {
    auto* popup = HjExtension::GUI::GUIController::Ins().Open<GetMoneyGUIBrk_Qv>();
    StepFrame();
    popup->Close();
    StepSeconds(1.0);
    // The ladder is emptied while the popup is closed, so the next opening has no step to move to.
    // The index must stay 0 and the reward counts as if multiplied by 1: 1,000 times the bonus.
    popup->rewardData.clear();
    popup->Open();
    EXPECT_EQ(popup->index, 0);
    popup->ClickGetMore();
    StepSeconds(8.0);
    EXPECT_DOUBLE_EQ(Gained(), 1000.0 * popup->bonusMultiplier);
}

}  // namespace
