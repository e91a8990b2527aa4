/*
 * Takes a timed ad offer through a failed and then a watched video, and a gift popup through one
 * video that is either watched or skipped. Each test boots the ads, shows its offer, steps a
 * frame, taps accept and lets simulated seconds pass before it looks at the outcome. The ad
 * service's watched flag decides whether the offer hears success and closes or stays open for
 * another try.
 */
#include "game/GUI/SaveGameGUIYrm_Wq.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/GiftGUIYrm_Wq.h"
#include "support/GameDataTest.h"

namespace {

// The jump mode's timed offer that writes down every answer its accept step hears.
class ListeningOffer : public game::SaveGameGUIYrm_Wq {
public:
    std::vector<bool> heard;
    using SaveGameGUIYrm_Wq::Accept;
    std::string Location() const override { return "test"; }
    std::string AdsPlacement() const override { return "popup_test"; }
    // Does not call the base step, so the closing that the test sees after a watched video does
    // not depend on what the base Accept does.
    void Accept(bool success) override { heard.push_back(success); }
};

// A ready ad service whose rewarded videos are watched to the end or skipped, as the case says.
class JumpOffer : public testsupport::GameDataTest {
protected:
    // A failed ASSERT returns from Boot alone, and the calling test runs on. The two waits keep a
    // tap from coming while another fullscreen ad is up or before a rewarded video is loaded.
    void Boot(bool watched) {
        services().ads.rewardedWatchedToEnd = watched;
        content::RegisterAll();
        ads = &AddAdManager();
        ASSERT_TRUE(StepUntil(
            [&] { return ads->firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedReady(); }));
    }
    // Taps the video button and waits out the video and the interstitial-free answer.
    void Take(game::SaveGameGUIYrm_Qv& offer) {
        offer.acceptButton->Press();
        StepSeconds(6.0);
    }
    static bool Showing(const engine::Component& offer) { return offer.gameObject().activeInHierarchy(); }

    publisher::AdManager* ads = nullptr;
};

TEST_F(JumpOffer, ItsAcceptStepHearsAFailedVideoAndStaysOpenThenAWatchedOneAndCloses) {
    Boot(false);
    engine::GameObject& root = engine::GameObject::Create("Offer");
    root.SetActive(false);
    auto& offer = content::ScreenTemplate::Build<ListeningOffer>(root, false);
    // The two takes use 12 s, so a wait of 60 s leaves the offer's own time out of the result.
    offer.timeWait = 60.f;
    offer.acceptButton = content::HudButton(root, "Accept", {0.f, 0.f});
    offer.noThanksButton = content::HudButton(root, "NoThanks", {0.f, -200.f});
    offer.Open();
    StepFrame();

    Take(offer);
    EXPECT_EQ(offer.heard, std::vector<bool>{false});
    EXPECT_TRUE(Showing(offer)) << "a failed video leaves the offer open";

    services().ads.rewardedWatchedToEnd = true;
    ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedReady(); }));
    Take(offer);
    EXPECT_EQ(offer.heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Showing(offer));
}

struct GiftCase {
    const char* name;
    bool watched;
    int paid;
    bool stillOpen;
    // gtest finds this function by argument-dependent lookup and prints the case name in its
    // messages instead of raw bytes.
    friend void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }
};
class JumpGift : public JumpOffer, public testing::WithParamInterface<GiftCase> {};

TEST_P(JumpGift, PaysItsBoosterOnlyForAWatchedVideo) {
    const GiftCase& c = GetParam();
    Boot(c.watched);
    auto* gift = HjExtension::GUI::GUIController::Ins().Open<game::GiftGUIYrm_Wq>();
    ASSERT_NE(gift, nullptr) << "the jump mode's gift popup has its template";
    int paid = 0;
    gift->SetInfor("shield", "Shield", "Turns one strike aside", 2, engine::Sprite("Shield", {64.f, 64.f}),
                   [&] { ++paid; });
    EXPECT_EQ(gift->AdsPlacement(), "popup_get_shield");
    EXPECT_EQ(gift->Location(), "gift");
    EXPECT_EQ(gift->nameText->text, "Shield");
    StepFrame();

    Take(*gift);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(Showing(*gift), c.stillOpen);
    // A paid gift has already closed, so there is nothing left to refuse; the skipped case goes on
    // to show that a refusal closes the popup without paying.
    if (!c.stillOpen) return;
    gift->noThanksButton->Press();
    StepSeconds(2.0);
    EXPECT_FALSE(Showing(*gift)) << "refused after the failed video";
    EXPECT_EQ(paid, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpGift,
                         testing::Values(GiftCase{"Watched", true, 1, false},
                                         GiftCase{"Skipped", false, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
