/*
 * Plays through the rating prompt: opening it pauses the game and shows an MREC, a star tap
 * reports the rating and closes after a short delay, and the close button reports zero at once.
 * Four stars also open the store page, three do not. The constructor builds the prefab and
 * collects every reported rating in "rated"; OpenRate must run before MrecVisible, which needs the
 * ad manager it stores. The controller reuses one screen object, so a reference from the first
 * opening stays valid after reopening.
 */
#include "publisher/GUI/RateGUI.h"

#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/Time.h"
#include "engine/net/UrlOpener.h"
#include "engine/net/WebHosts.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "foundation/Scripts/Extensions/GameExtensions.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/PublisherTest.h"

namespace {

using publisher::RateGUI;

class RateGUITest : public testsupport::PublisherTest {
protected:
    RateGUITest() {
        engine::UrlOpener::Clear();
        engine::WebHosts::Edit().storeHost = "https://store.example";
        // Registered before any test opens the screen, since the controller builds it from this
        // prefab.
        engine::Prefab::Register("GUI/RateGUI", [](engine::GameObject& root) {
            auto& screen = content::ScreenTemplate::Build<RateGUI>(root, false);
            screen.activeSprite = engine::Sprite("star_on", {64.f, 64.f});
            screen.deactiveSprite = engine::Sprite("star_off", {48.f, 48.f});
            for (int i = 0; i < 5; ++i) {
                auto& go = engine::GameObject::Create("Star" + std::to_string(i));
                go.transform().SetParent(root.transform(), false);
                auto& star = go.AddComponent<publisher::RateStar>();
                star.starImage = &go.AddComponent<engine::Image>();
                go.AddComponent<engine::Button>();
                // Order matters: the star at index i stands for a rating of i + 1.
                screen.stars.emplace_back(&star);
            }
            auto& close = engine::GameObject::Create("Close");
            close.transform().SetParent(root.transform(), false);
            screen.closeButton = &close.AddComponent<engine::Button>();
        });
        ratings = RateGUI::OnRate.Subscribe([this](int stars) { rated.push_back(stars); });
    }
    // The opened links and host settings are global, so they are put back to keep one test from
    // affecting the next.
    ~RateGUITest() override {
        engine::WebHosts::Reset();
        engine::UrlOpener::Clear();
    }
    RateGUI& OpenRate() {
        ads = &AddAdManager();
        StepSeconds(4.0);  // the MREC is created 2 s after the SDK starts
        auto* screen = HjExtension::GUI::GUIController::Ins().Open<RateGUI>();
        EXPECT_NE(screen, nullptr);
        StepFrame();  // the stars start
        return *screen;
    }
    // Takes the rating from 1 to 5, not the index: a tap on 3 presses stars[2].
    void Tap(RateGUI& screen, int star) { screen.stars[star - 1]->getButton->Press(); }
    std::vector<std::string> Sprites(RateGUI& screen) {
        std::vector<std::string> out;
        for (auto& s : screen.stars) out.push_back(s->starImage->sprite.name());
        return out;
    }
    bool MrecVisible() const {
        return engine::AdMediation::Get().MRecState(ads->Configs().Applovin.MrecID).visible();
    }

    publisher::AdManager* ads = nullptr;
    std::vector<int> rated;
    engine::Subscription ratings;
};

TEST_F(RateGUITest, ThreeStarsRateAtOnceAndCloseLaterWithoutTheStore) {
    auto& screen = OpenRate();
    EXPECT_TRUE(foundation::HjEManager::Ins().IsPaused());
    // The game is paused by now, so the MREC has to appear without the scaled clock.
    StepSeconds(1.5);
    EXPECT_TRUE(MrecVisible());
    EXPECT_EQ(engine::AdMediation::Get().MRecState(ads->Configs().Applovin.MrecID).placement, "RateGUI");
    Tap(screen, 3);
    EXPECT_EQ(rated, std::vector<int>{3});
    // A rating of 3 lights indices 0 to 2 and leaves 3 and 4 off.
    EXPECT_EQ(Sprites(screen),
              (std::vector<std::string>{"star_on", "star_on", "star_on", "star_off", "star_off"}));
    // Pressed while the screen is still waiting to close, when a first rating has already been
    // taken.
    Tap(screen, 5);
    // The checks at 0.4 s and 0.6 s bracket the closing delay, which must run out even though the
    // game is paused.
    StepSeconds(0.4);
    EXPECT_TRUE(screen.gameObject().activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(screen.gameObject().activeSelf());
    EXPECT_EQ(rated, std::vector<int>{3}) << "a second tap is ignored";
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_FALSE(foundation::HjEManager::Ins().IsPaused());
    EXPECT_FALSE(MrecVisible());
}

TEST_F(RateGUITest, FourStarsOpenTheStorePage) {
    auto& screen = OpenRate();
    Tap(screen, 4);
    StepSeconds(0.6);
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    // Only the path is compared, so the test does not depend on the application id.
    EXPECT_NE(engine::UrlOpener::Opened()[0].find("/store/apps/details?id="), std::string::npos);
    EXPECT_TRUE(foundation::PlayerDatas::IsRatedApp());
    EXPECT_FALSE(screen.gameObject().activeSelf());
}

TEST_F(RateGUITest, CloseButtonRatesZeroAndReopeningAcceptsTapsAgain) {
    auto& screen = OpenRate();
    Tap(screen, 2);
    StepSeconds(0.6);
    // Reopening must lift the block on further taps but does not redraw the stars.
    HjExtension::GUI::GUIController::Ins().Open<RateGUI>();
    EXPECT_EQ(Sprites(screen)[1], "star_on") << "the last rating's sprites stay until a tap";
    screen.closeButton->Press();
    // The 2 comes from the first opening and the 0 from the close button.
    EXPECT_EQ(rated, (std::vector<int>{2, 0}));
    EXPECT_FALSE(screen.gameObject().activeSelf());
    HjExtension::GUI::GUIController::Ins().Open<RateGUI>();
    // Had the block from the earlier rating survived, this tap would add nothing to the list.
    Tap(screen, 1);
    EXPECT_EQ(rated, (std::vector<int>{2, 0, 1}));
}

TEST_F(RateGUITest, TheFoundationRateRuleOpensThisPromptAndHearsItsClose) {
    auto& screen = OpenRate();
    // The prompt has to be closed first, or the later check that it is open would prove nothing.
    screen.closeButton->Press();
    ASSERT_FALSE(screen.gameObject().activeSelf());
    int finished = 0;
    foundation::GameExtensions::CheckRateApp([&] { ++finished; });  // the first opportunity opens the prompt
    EXPECT_TRUE(screen.gameObject().activeSelf());
    EXPECT_EQ(finished, 0);
    screen.closeButton->Press();
    // The callback waits for the prompt to close, and a close without any star counts too.
    EXPECT_EQ(finished, 1);
}

}  // namespace
