#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/GetMoreSlotGUI.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayPlayerSeam.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using HjExtension::GUI::BasePopupGUI;
using HjExtension::GUI::GUIController;

// The real offer templates over a ready ad service, with a player's house to be sent back to.
class AdOffers : public testsupport::GameDataTest {
protected:
    AdOffers() {
        content::RegisterAll();
        auto& house = Add<game::WorkerHouseBrk_Qv>("House");
        house.StartPoint = &engine::GameObject::Create("StartPoint").transform();
        gameplay.PlayerHouse = house;
        homes = game::GameplayPlayerSeam::OnSetPosition.Subscribe(
            [this](const engine::Vector3&, const engine::Quaternion&) { ++sentHome; });
        revives = game::GameplayPlayerSeam::OnRevive.Subscribe([this] { ++revived; });
        EXPECT_TRUE(StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 20.0));
        EXPECT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
        popupsBefore = BasePopupGUI::OpeningCount;
    }
    static bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    publisher::AdManager& ads = AddAdManager();
    game::GameplayManagerBrk_Qv& gameplay = Add<game::GameplayManagerBrk_Qv>("Gameplay");
    int sentHome = 0;
    int revived = 0;
    int popupsBefore = 0;
    engine::Subscription homes;
    engine::Subscription revives;
};

TEST_F(AdOffers, ReviveLeftAloneIsRefusedAndSendsThePlayerHome) {
    auto* revive = GUIController::Ins().Open<game::ReviveGUI_Qv>();
    ASSERT_NE(revive, nullptr);
    StepSeconds(4.5);
    EXPECT_EQ(sentHome, 0);
    StepSeconds(1.5);
    EXPECT_EQ(sentHome, 1);
    EXPECT_EQ(revived, 0);
    StepSeconds(1.0);
    EXPECT_FALSE(Showing(revive));
    EXPECT_EQ(BasePopupGUI::OpeningCount, popupsBefore);
}

TEST_F(AdOffers, ReviveWatchedRevivesOnceAndClosesOnce) {
    auto* revive = GUIController::Ins().Open<game::ReviveGUI_Qv>();
    StepFrame();
    revive->acceptButton->Press();
    StepSeconds(8.0);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(sentHome, 0) << "the drained bar stopped at the tap";
    EXPECT_FALSE(Showing(revive));
    EXPECT_EQ(BasePopupGUI::OpeningCount, popupsBefore) << "the accept step and the base close it once";
    EXPECT_EQ(ReadLines(engine::AdMediation::kFile, "show").back()["placement"], "popup_revive_wave");
}

TEST_F(AdOffers, MoreSlotsRunsItsCallbackOnceAfterAPaidVideoAndForgetsItOnClose) {
    auto& gui = GUIController::Ins();
    int paid = 0;
    auto* slots = gui.Open<game::GetMoreSlotGUI>();
    ASSERT_NE(slots, nullptr);
    slots->SetCallback([&] { ++paid; });
    StepFrame();
    slots->getButton->Press();
    StepSeconds(8.0);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Showing(slots));
    gui.Open<game::GetMoreSlotGUI>()->SetCallback([&] { ++paid; });
    gui.Close<game::GetMoreSlotGUI>();
    StepSeconds(1.0);
    gui.Open<game::GetMoreSlotGUI>();
    StepFrame();
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    slots->getButton->Press();
    StepSeconds(8.0);
    EXPECT_EQ(paid, 1) << "a close forgets the callback";
    EXPECT_EQ(BasePopupGUI::OpeningCount, popupsBefore);
}

}  // namespace
