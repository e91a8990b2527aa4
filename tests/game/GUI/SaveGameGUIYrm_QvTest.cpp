/*
 * Checks that a popup offer with a countdown is answered exactly once, by a watched video, by a
 * refusal or by the countdown running out. The fixture first lets the ads settle, then builds and
 * opens an offer with a 3 s wait. Tests press its buttons, step well past that wait and compare
 * the counts of a subclass that records both answers.
 */
#include "game/GUI/SaveGameGUIYrm_Qv.h"

#include <gtest/gtest.h>

#include <string>

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "support/GameDataTest.h"

namespace {

// A timed offer that counts its answers.
class CountingOffer : public game::SaveGameGUIYrm_Qv {
public:
    int accepted = 0;
    int denied = 0;

    std::string Location() const override { return "test"; }
    std::string AdsPlacement() const override { return "popup_test"; }
    void Accept() override { ++accepted; }
    // A refusal closes the offer here, whereas Accept only counts. Tests still expect an accepted
    // offer to be closed, so that step belongs to the base class.
    void Deny() override {
        ++denied;
        Close();
    }
};

class TimedOffer : public testsupport::GameDataTest {
protected:
    TimedOffer() {
        // Waits until the opening ad has come and gone; if it were still up, the wait for the
        // reward video would be met too early. EXPECT is used because ASSERT cannot return from a
        // constructor.
        EXPECT_TRUE(StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
        engine::GameObject& root = engine::GameObject::Create("Offer");
        // Kept inactive while it is built, so the wait time and the buttons are set before the
        // offer opens.
        root.SetActive(false);
        offer = &content::ScreenTemplate::Build<CountingOffer>(root, false);
        offer->timeWait = 3.f;
        offer->acceptButton = content::HudButton(root, "Accept", {0.f, 0.f});
        offer->noThanksButton = content::HudButton(root, "NoThanks", {0.f, -200.f});
        offer->progressImage = root.AddComponent<engine::Image>();
        offer->Open();
        StepFrame();
    }

    publisher::AdManager& ads = AddAdManager();
    CountingOffer* offer = nullptr;
};

TEST_F(TimedOffer, TwoTapsOnTheVideoPayOnce) {
    ads.IsCheating = true;  // grants each tap at once, with no video in the way of the second
    offer->acceptButton->Press();
    offer->acceptButton->Press();
    // Longer than the 3 s wait, so a countdown that kept running after the answer would show up as
    // a refusal.
    StepSeconds(8.0);
    EXPECT_EQ(offer->accepted, 1);
    EXPECT_EQ(offer->denied, 0);
    EXPECT_FALSE(offer->gameObject().activeSelf());
}

TEST_F(TimedOffer, TwoTapsOnTheRefusalRefuseOnce) {
    // The counter is shared by all popups, so it is compared with its value while the offer is
    // open; closing twice would lower it by two.
    const int popupsOpen = HjExtension::GUI::BasePopupGUI::OpeningCount;
    offer->noThanksButton->Press();
    offer->noThanksButton->Press();
    StepSeconds(10.0);
    EXPECT_EQ(offer->denied, 1);
    EXPECT_EQ(offer->accepted, 0);
    EXPECT_EQ(HjExtension::GUI::BasePopupGUI::OpeningCount, popupsOpen - 1) << "closed once";
}

TEST_F(TimedOffer, ARefusalTappedWhileItsVideoPlaysLeavesTheVideoToDecide) {
    offer->acceptButton->Press();
    // The refusal must come while the video is on screen, so the test waits for that and does not
    // assume a number of frames.
    ASSERT_TRUE(StepUntil([] { return engine::AdMediation::Get().IsShowingFullscreenAd(); }, 2.0));
    offer->noThanksButton->Press();
    StepSeconds(8.0);
    EXPECT_EQ(offer->accepted, 1) << "the watched video pays";
    EXPECT_EQ(offer->denied, 0);
    EXPECT_FALSE(offer->gameObject().activeSelf());
}

TEST_F(TimedOffer, LeftAloneItIsRefusedOnceWhenTheBarRunsOut) {
    // 2.5 s is short of the 3 s wait, and the next second takes it to 3.5 s, just past it.
    StepSeconds(2.5);
    EXPECT_EQ(offer->denied, 0);
    StepSeconds(1.0);
    EXPECT_EQ(offer->denied, 1);
    offer->noThanksButton->Press();
    StepSeconds(1.0);
    EXPECT_EQ(offer->denied, 1) << "an answered offer takes no second refusal";
}

}  // namespace
