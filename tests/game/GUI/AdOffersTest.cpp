/*
 * Plays ad-backed popups from the registered content through simulated time: a revive offer, an
 * extra worker slot and a money reward. The AdOffers fixture steps until the first fullscreen ad
 * is over and a rewarded video is ready, then notes how many popups are open. Its tests open a
 * popup through the GUI controller, press a button or wait, and compare the world, the popup and
 * that count afterwards. GetMoney extends the fixture with a world and an offer that is already
 * open, and measures a claim as the change in the world's money.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/GetMoreSlotGUI.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using HjExtension::GUI::BasePopupGUI;
using HjExtension::GUI::GUIController;

// The real offer templates over a ready ad service, with a knocked-out player away from his house.
class AdOffers : public testsupport::GameDataTest {
protected:
    AdOffers() {
        content::RegisterAll();
        auto& house = Add<game::WorkerHouseBrk_Qv>("House");
        house.StartPoint = &engine::GameObject::Create("StartPoint").transform();
        gameplay.PlayerHouse = house;
        player.transform().SetPosition({30.f, 0.f, 30.f});
        player.IsAlive = false;
        // Two conditions, because the first ad must have been shown and also be gone from the
        // screen before a popup is tried. gtest's ASSERT macros do not work in a constructor, so a
        // timeout is recorded as a failure and the setup goes on.
        EXPECT_TRUE(StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
        // OpeningCount is static, so the tests compare with this baseline, taken once the ads have
        // settled, and not with zero.
        popupsBefore = BasePopupGUI::OpeningCount;
    }
    static bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    bool AtHome() const {
        // Exact equality: standing near the start point does not count, the player has to be put
        // on it.
        return player.transform().position() == gameplay.PlayerHouse->StartPoint->position();
    }

    // These initializers run in declaration order before the constructor body, so the ad manager,
    // the gameplay manager and the player exist when the body uses them.
    publisher::AdManager& ads = AddAdManager();
    game::GameplayManagerBrk_Qv& gameplay = Add<game::GameplayManagerBrk_Qv>("Gameplay");
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
    int popupsBefore = 0;
};

TEST_F(AdOffers, ReviveLeftAloneIsRefusedAndSendsThePlayerHome) {
    auto* revive = GUIController::Ins().Open<game::ReviveGUI_Qv>();
    ASSERT_NE(revive, nullptr);
    // Brackets the moment the offer runs out: still away at 4.5 seconds, home by 6. The popup gets
    // one more second to disappear.
    StepSeconds(4.5);
    EXPECT_FALSE(AtHome());
    StepSeconds(1.5);
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(player.IsAlive);
    StepSeconds(1.0);
    EXPECT_FALSE(Showing(revive));
    EXPECT_EQ(BasePopupGUI::OpeningCount, popupsBefore);
}

TEST_F(AdOffers, ReviveWatchedRevivesOnceAndClosesOnce) {
    auto* revive = GUIController::Ins().Open<game::ReviveGUI_Qv>();
    StepFrame();
    revive->acceptButton->Press();
    // Long enough for the video, and well past the 6 seconds after which an untouched offer would
    // have sent the player home.
    StepSeconds(8.0);
    EXPECT_TRUE(player.IsAlive);
    EXPECT_FALSE(AtHome()) << "the drained bar stopped at the tap";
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
    // This callback is never paid for: the popup closes without a press, and the next opening sets
    // no callback, so a later video must leave the counter at 1.
    gui.Open<game::GetMoreSlotGUI>()->SetCallback([&] { ++paid; });
    gui.Close<game::GetMoreSlotGUI>();
    StepSeconds(1.0);
    gui.Open<game::GetMoreSlotGUI>();
    StepFrame();
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    // Presses through the pointer from the first opening, so the controller has to reuse one
    // instance of the popup.
    slots->getButton->Press();
    StepSeconds(8.0);
    EXPECT_EQ(paid, 1) << "a close forgets the callback";
    EXPECT_EQ(BasePopupGUI::OpeningCount, popupsBefore);
}

TEST_F(AdOffers, MoreSlotsSellsOneLockedSlotForTwoTapsAndNothingOnceNoneIsLocked) {
    auto* house =
        engine::Instantiate<game::WorkerHouseBrk_Qv>(engine::Prefab::Find(content::kWorkerHousePrefab));
    ASSERT_NE(house, nullptr);
    // Must come before the next line, which replaces the house this start point is read from.
    house->StartPoint = gameplay.PlayerHouse->StartPoint;
    gameplay.PlayerHouse = house;
    StepFrame();
    const auto locked = [&] {
        return std::count_if(house->savers.begin(), house->savers.end(),
                             [](const auto& saver) { return saver && saver->IsLocked(); });
    };
    const auto before = locked();
    ASSERT_GT(before, 0);
    ads.IsCheating = true;  // grants each tap at once, so the second lands before the popup has closed
    auto& gui = GUIController::Ins();
    auto* slots = gui.Open<game::GetMoreSlotGUI>();
    StepFrame();
    // No frame passes between the presses. With three locked slots, two must remain, not one.
    slots->getButton->Press();
    slots->getButton->Press();
    StepSeconds(2.0);
    EXPECT_EQ(locked(), before - 1);
    EXPECT_FALSE(Showing(slots));

    while (locked() > 0) house->UnlockNextSlot();
    gui.Open<game::GetMoreSlotGUI>();
    StepFrame();
    slots->getButton->Press();
    StepSeconds(2.0);
    EXPECT_FALSE(Showing(slots)) << "nothing left to unlock: the paid video only closes the popup";
    EXPECT_EQ(BasePopupGUI::OpeningCount, popupsBefore);
}

}  // namespace

#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace {

// The real get-money template in a world whose highest owned worker brings 1,000.
class GetMoney : public AdOffers {
protected:
    GetMoney() {
        AddAppManager();
        auto world = MakeWorld("lava", 2);
        world->Workers->Datas[0]->BonusMoney = foundation::BigNumber(1000.0);
        AddLoader(world);
        popup = HjExtension::GUI::GUIController::Ins().Open<game::GetMoneyGUIBrk_Qv>();
        StepFrame();
        // Read after the opening and one frame, so a later difference holds just what a claim
        // paid.
        start = world->Money();
        this->world = world;
    }
    // The money the last claim added.
    double Gained() const { return (world->Money() - start).ToDouble(); }

    game::GetMoneyGUIBrk_Qv* popup = nullptr;
    std::shared_ptr<game::WorldDataBrk_Qv> world;
    foundation::BigNumber start;
};

TEST_F(GetMoney, EachOpeningMovesOneStepAndWrapsAtTheLadderEnd) {
    ASSERT_NE(popup, nullptr);
    const int steps = static_cast<int>(popup->rewardData.size());
    std::vector<int> seen;
    for (int i = 0; i <= steps; ++i) {
        // The constructor has already opened the popup once, so round 0 only records. With four
        // steps the list is 0, 1, 2, 3, 0 after five openings.
        if (i > 0) popup->Open();
        seen.push_back(popup->index);
    }
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen[static_cast<size_t>(steps - 1)], steps - 1);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(game::GetMoneyGUIBrk_Qv::OpenCount(), steps + 1);
}

TEST_F(GetMoney, PlainClaimPaysTheStepAndTheVideoClaimPaysItTimesTheBonus) {
    // Index 0 comes from the constructor's opening; these two move it to 2.
    popup->Open();
    popup->Open();  // the step of multiplier 2
    ASSERT_FLOAT_EQ(popup->rewardData[static_cast<size_t>(popup->index)].Multiplier, 2.f);
    popup->ClickGet();
    StepSeconds(1.0);
    EXPECT_DOUBLE_EQ(Gained(), 2000.0);
    start = world->Money();
    // Opening advances the index before use, so 1 becomes 2 and the video pays 1,000 x 2 x 3 =
    // 6,000.
    popup->index = 1;  // back to the step of multiplier 2 at the next opening
    popup->Open();
    popup->ClickGetMore();
    StepSeconds(8.0);
    EXPECT_DOUBLE_EQ(Gained(), 6000.0) << "times the template's bonus of 3";
}

}  // namespace
