/*
 * Opens a minimal popup derived from ShowMrecGUI and checks that opening pauses the game and shows
 * the MREC, while closing reverses both. The popup supplies only its placement name, which must
 * reach the ad service unchanged.
 */
#include "publisher/GUI/ShowMrecGUI.h"

#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/PublisherTest.h"

namespace {

class ShopOfferPopup : public publisher::ShowMrecGUI {
public:
    std::string Location() const override { return "shop_offer"; }
};

class ShowMrecGUITest : public testsupport::PublisherTest {};

TEST_F(ShowMrecGUITest, OpenPausesAndShowsTheMrecAtItsPlacementCloseUndoesBoth) {
    engine::Prefab::Register("GUI/ShopOfferPopup", [](engine::GameObject& root) {
        content::ScreenTemplate::Build<ShopOfferPopup>(root);
    });
    auto& ads = AddAdManager();
    StepSeconds(4.0);
    const std::string unit = ads.Configs().Applovin.MrecID;
    auto& controller = HjExtension::GUI::GUIController::Ins();
    controller.Open<ShopOfferPopup>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    // The time scale is zero here, so the wait for the MREC has to run on unscaled time.
    StepSeconds(1.5);
    EXPECT_TRUE(engine::AdMediation::Get().MRecState(unit).visible());
    EXPECT_EQ(engine::AdMediation::Get().MRecState(unit).placement, "shop_offer");
    controller.Close<ShopOfferPopup>();
    EXPECT_FALSE(engine::AdMediation::Get().MRecState(unit).visible());
    // The MREC is hidden at once, but the time scale is given a second to return.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
