/*
 * Checks gift popups that trade a rewarded video for an effect, both directly and through the
 * booster manager. OpenGift sets up a popup with counters for the grant and the close, and the
 * tests step time through the video or through the popup's own waiting period. Three endings are
 * told apart: a watched video grants and closes, a failed one leaves the popup up, and a drained
 * one closes with an interstitial. The ad requests are collected from the ad manager's static
 * event, so their order can be checked as well as their presence.
 */
#include "variant/Scripts/GUI/GiftGUI_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ShieldBooster_Qv.h"
#include "variant/Scripts/GUI/JetpackGUI_Qv.h"
#include "variant/Scripts/GUI/RipGUI_Qv.h"
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"

namespace {
using HjExtension::GUI::GUIController;

// The gift popup on its shipped template, opened as its openers open it, with a ready ad service.
class GiftPopup : public testsupport::VariantTest {
protected:
    GiftPopup() {
        content::RegisterAll();
        AddAnalytics();
        auto& ads = AddAdManager();
        // The results of both waits are dropped, so ads that do not become ready show up later as
        // a failing test and not here.
        StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0);
        StepUntil([&] { return ads.IsRewardedReady(); });
    }
    static bool Showing(const char* name) {
        // A screen that has not been created gives null, which counts as not showing, just like
        // one that exists but is inactive.
        const engine::GameObject* screen = engine::GameObject::Find(name);
        return screen && screen->activeSelf();
    }
    variant::GiftGUI_Qv& OpenGift() {
        auto* gift = GUIController::Ins().Open<variant::GiftGUI_Qv>();
        EXPECT_NE(gift, nullptr);
        // The last argument is the effect itself; the close handler is registered separately, so a
        // test can see a close without a grant.
        gift->SetUp("vb_speed", "Speed", "Run faster", {}, false, [this] { ++granted; });
        gift->OnClose([this] { ++closed; });
        return *gift;
    }
    int granted = 0;
    int closed = 0;
};

TEST_F(GiftPopup, AWatchedVideoRunsTheGiftAndClosesThePopupExactlyOnceEach) {
    auto& gift = OpenGift();
    EXPECT_EQ(gift.AdsPlacement(), "popup_get_vb_speed");
    EXPECT_EQ(gift.nameText->text, "Speed");
    gift.OnClickReviveButton();
    gift.OnClickReviveButton();  // a second tap while the video plays
    StepSeconds(8.0);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Showing("GiftGUI_Qv"));
    // Opening the popup takes one pause. With two presses, a close that ran twice would give it
    // back twice and leave the count off zero.
    EXPECT_EQ(foundation::HjEManager::Ins().numPaused, 0) << "the pause is given back once";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(GiftPopup, AFailedVideoChangesNothingAndTheDrainStaysStopped) {
    auto& gift = OpenGift();
    services().ads.rewardedWatchedToEnd = false;
    gift.OnClickReviveButton();
    // Longer than the whole waiting period, so a drain that was still running would have closed
    // the popup by now.
    StepSeconds(gift.timeWait + 5.0);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Showing("GiftGUI_Qv")) << "no refusal once accept was pressed";
    // The popup is still open and so still holds its one pause.
    EXPECT_EQ(foundation::HjEManager::Ins().numPaused, 1);
}

TEST_F(GiftPopup, ADrainedOrDeclinedGiftShowsAnInterstitialAndNeverTheDeathScreen) {
    std::vector<std::string> asked;
    auto calls = publisher::AdManager::OnCallShowAds.Subscribe(
        [&](const std::string& kind, const std::string& location, bool) {
            asked.push_back(kind + " " + location);
        });
    auto& gift = OpenGift();
    // Nothing is pressed: the waiting period runs out by itself, and the extra six seconds leave
    // room for the closing and the ad request.
    StepSeconds(gift.timeWait + 6.0);
    EXPECT_FALSE(Showing("GiftGUI_Qv"));
    EXPECT_FALSE(Showing("RipGUI_Qv"));
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(closed, 1);
    ASSERT_FALSE(asked.empty());
    // Only the last request is examined, since other ads may have been asked for before it.
    EXPECT_NE(asked.back().find("close_gift"), std::string::npos);
}

TEST_F(GiftPopup, TheBoosterManagerOffersABoosterAndHearsThePopupClose) {
    auto& managers = engine::GameObject::Create("Managers");
    auto& boosters = managers.AddComponent<variant::BoosterManager_Qv>();
    auto booster = std::make_shared<variant::ShieldBooster_Qv>();
    booster->ID = "vb_test";
    // The booster must still be running at the check eight seconds after the press. Its five
    // seconds begin when the video has paid, not at the press.
    booster->TimeUse = 5;
    int finished = 0;
    boosters.ShowGetBooster(booster, [&] { ++finished; });
    // The flag stays up for as long as the popup is open and must be down again once the close has
    // been heard.
    EXPECT_TRUE(boosters.isShowingAds);
    auto* gift = engine::FindObjectOfType<variant::GiftGUI_Qv>();
    ASSERT_NE(gift, nullptr);
    gift->OnClickReviveButton();
    StepSeconds(8.0);
    EXPECT_TRUE(boosters.IsBoosting(*booster)) << "taken at the popup";
    const auto sent = SentEvents("use_booster");
    // Exactly one use event: the popup and the manager must not both report the same use. The
    // assertion also guards the index below.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("placement=popup"), std::string::npos);
    EXPECT_FALSE(boosters.isShowingAds);
    EXPECT_EQ(finished, 1);
}

TEST_F(GiftPopup, AWatchedJetpackVideoUsesTheBoosterThenAsksForTheInterstitialBeforeClosing) {
    auto& boosters = engine::GameObject::Create("Managers").AddComponent<variant::BoosterManager_Qv>();
    std::vector<std::string> asked;
    auto calls = publisher::AdManager::OnCallShowAds.Subscribe(
        [&](const std::string& kind, const std::string& location, bool) {
            asked.push_back(kind + " " + location);
        });
    auto* jetpack = GUIController::Ins().Open<variant::JetpackGUI_Qv>();
    ASSERT_NE(jetpack, nullptr);
    // The test stops here without a booster, because every later check reads through it.
    ASSERT_TRUE(jetpack->booster) << "the shipped template offers the jetpack";
    StepFrames(2);
    EXPECT_EQ(jetpack->desText->text, jetpack->booster->Description);
    jetpack->Get();
    StepSeconds(12.0);
    EXPECT_TRUE(boosters.IsBoosting(*jetpack->booster));
    const auto sent = SentEvents("use_booster");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("placement=popup"), std::string::npos);
    // The size is unsigned, so with fewer than two requests the index size - 2 would wrap around;
    // the assertion ends the test first.
    ASSERT_GE(asked.size(), 2u);
    // The request before the last is the rewarded video for this booster, and the last is the
    // interstitial, which fixes their order.
    EXPECT_NE(asked[asked.size() - 2].find("popup_get_" + jetpack->booster->ID), std::string::npos);
    EXPECT_NE(asked.back().find("close_get_vehicle"), std::string::npos);
    EXPECT_FALSE(Showing("JetpackGUI_Qv"));
}

}  // namespace
