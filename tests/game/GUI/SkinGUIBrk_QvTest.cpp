/*
 * Opens the skin shop over a small list and taps its rows and buttons to see which skin ends up
 * owned, worn and marked, and what is left on the watched counter. The data manager and the skins
 * refer to the same list, so the tests can compare what the rows show with what the list holds.
 * Counters and descriptions are set before the shop is opened, while the taps come after a first
 * frame. The last test leaves the screen out and hands skins straight to a preview.
 */
#include "game/GUI/SkinGUIBrk_Qv.h"

#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/SkinItemBrk_Qv.h"
#include "game/GUI/SkinPreviewBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterAnimatorBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::ShopDataBrk_Qv;
using game::SkinItemBrk_Qv;

// The real shop template over a skins list made here: A (3 views), B (owned), C, D (owned, worn).
class SkinShop : public testsupport::GameDataTest {
protected:
    SkinShop() {
        content::RegisterAll();
        AddLoader(MakeWorld("lava"));
        AddAnalytics();
        data = &Add<game::DataManagerBrk_Qv>("Data");
        // An EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(StepUntil([&] { return data->IsLoaded; }));
        skins->ID = "testskins";
        for (const char* id : {"A", "B", "C", "D"}) {
            auto skin = std::make_shared<game::SkinDataBrk_Qv>();
            skin->ID = id;
            // Three views for each skin: a counter of 5 buys one and keeps 2, while a counter of 1
            // buys none.
            skin->AdPrice = 3;
            skin->Manager = skins;
            skin->ModelTemplate = engine::Prefab::Find("Prefabs/Characters/CharacterNinja");
            skins->Datas.push_back(skin);
        }
        skins->Datas[1]->Own("");
        // No Use call follows, yet D is the worn skin from here on, so the order of the two Own
        // calls is part of the set-up.
        skins->Datas[3]->Own("");
        // Put in place after loading has finished and before a shop is opened, so the screen is
        // built from the test's list.
        data->ShopSkins = skins;
    }
    void OpenShop() {
        screen = HjExtension::GUI::GUIController::Ins().Open<game::SkinGUIBrk_Qv>();
        ASSERT_NE(screen, nullptr);
        StepFrame();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (const auto& row : screen->list->usingItems) ids.push_back(row->HoldingData()->ID);
        return ids;
    }
    // Throws on an unknown id, which gtest reports as a failure with the id in it, where a null
    // row would crash the test.
    SkinItemBrk_Qv& Row(const std::string& id) const {
        for (const auto& row : screen->list->usingItems) {
            if (row->HoldingData()->ID == id) return *row;
        }
        throw std::runtime_error("no row " + id);
    }
    // An unset reference counts as not shown. The object's own flag is read, so an inactive parent
    // does not change the answer.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    game::DataManagerBrk_Qv* data = nullptr;
    std::shared_ptr<game::ListShopDataBrk_Qv> skins = std::make_shared<game::ListShopDataBrk_Qv>();
    game::SkinGUIBrk_Qv* screen = nullptr;
};

TEST_F(SkinShop, OwnedSkinsComeFirstInListOrder) {
    OpenShop();
    // The list order A, B, C, D is kept inside each group: B and D are owned and come first, then
    // the locked A and C.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "D", "A", "C"}));
    EXPECT_TRUE(Shown(Row("D").usingGroup));
    EXPECT_FALSE(Shown(Row("D").lockedGroup));
    EXPECT_TRUE(Shown(Row("A").lockedGroup));
    EXPECT_EQ(Row("A").bgImage->sprite, Row("A").lockBGSprite);
    EXPECT_EQ(screen->spawnedTabs.size(), 1u);
    EXPECT_TRUE(screen->selectingTab->isSelected);
}

TEST_F(SkinShop, WearingAnOwnedSkinMovesTheUsingMarkAtOnce) {
    OpenShop();
    // No frame is stepped after the press, so both rows must be redrawn inside the tap itself.
    Row("B").mainButton->Press();
    EXPECT_TRUE(Shown(Row("B").usingGroup));
    EXPECT_FALSE(Shown(Row("D").usingGroup));
    EXPECT_EQ(skins->UsingID(), "B");
}

TEST_F(SkinShop, ALockedSkinIsPaidFromTheWatchedCounterAndTheRestKept) {
    // No ad manager is added in this test, so the counter alone can pay: 5 views less the price of
    // 3 leaves 2.
    data->SetWatchCount(5);
    OpenShop();
    Row("A").mainButton->Press();
    EXPECT_TRUE(skins->Datas[0]->IsOwned());
    EXPECT_TRUE(skins->Datas[0]->IsUsing());
    EXPECT_EQ(data->WatchCount(), 2);
    EXPECT_TRUE(Shown(Row("A").usingGroup));
    EXPECT_FALSE(Shown(Row("A").lockedGroup));
}

TEST_F(SkinShop, ADescriptionShowsOnlyWhereTheSkinAsksForIt) {
    // A has a text but its ShowDescription is left at the default, which shows that a text alone
    // is not enough.
    skins->Datas[0]->Description = "hidden";
    skins->Datas[2]->Description = "shown";
    skins->Datas[2]->ShowDescription = true;
    OpenShop();
    EXPECT_FALSE(Row("A").descriptionText->gameObject().activeSelf());
    EXPECT_TRUE(Row("C").descriptionText->gameObject().activeSelf());
    EXPECT_EQ(Row("C").descriptionText->text, "shown");
}

TEST_F(SkinShop, TheScreenButtonsActOnTheTappedSkin) {
    OpenShop();
    auto* watch = engine::GameObject::Find("WatchButton");
    auto* use = engine::GameObject::Find("UseButton");
    ASSERT_TRUE(watch && use);
    use->GetComponent<engine::Button>()->Press();  // nothing tapped yet: nothing worn
    EXPECT_EQ(skins->UsingID(), "D");
    Row("B").mainButton->Press();
    EXPECT_EQ(screen->list->selectingSkin.get(), &Row("B"));
    // Puts D back on without touching the screen, so B is still the tapped skin but no longer the
    // worn one, and the use button has something to change.
    skins->Datas[3]->Use();
    use->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(skins->UsingID(), "B");
}

TEST_F(SkinShop, TheVideoButtonOwnsAndWearsTheTappedSkin) {
    AddAdManager().IsCheating = true;
    OpenShop();
    Row("C").mainButton->Press();  // one paid view of three: still locked
    ASSERT_FALSE(skins->Datas[2]->IsOwned());
    // The button makes C owned outright, although the row tap paid one view of three. No time is
    // stepped after the shop opens, so both results must arrive within the presses.
    engine::GameObject::Find("WatchButton")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(skins->Datas[2]->IsOwned());
    EXPECT_EQ(skins->UsingID(), "C");
    EXPECT_TRUE(Shown(Row("C").usingGroup));
}

TEST_F(SkinShop, AWatchedVideoCountsTowardTheSkinsPrice) {
    auto& ads = AddAdManager();
    ASSERT_TRUE(StepUntil(
        [&] { return ads.IsRewardedReady() && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 20.0));
    OpenShop();
    Row("A").mainButton->Press();
    // Long enough for the video to play out. The counter goes from 0 to 1, still short of the
    // price of 3, so A stays locked.
    StepSeconds(8.0);
    EXPECT_EQ(data->WatchCount(), 1);
    EXPECT_FALSE(skins->Datas[0]->IsOwned());
}

// No ad can load: a tap on a locked skin plays nothing and pays nothing.
class SkinShopWithoutAds : public SkinShop {
protected:
    // The base constructor has run by now but adds no ad manager, so the fill rate is zero before
    // the first ad is requested.
    SkinShopWithoutAds() {
        services().ads.fillRate = 0.0;
        AddAdManager();
        StepSeconds(3.0);
    }
};

TEST_F(SkinShopWithoutAds, ALockedSkinTapChangesNothing) {
    // Below the price of 3, so the counter cannot buy C by itself; it must still read 1 after the
    // tap.
    data->SetWatchCount(1);
    OpenShop();
    Row("C").mainButton->Press();
    StepSeconds(8.0);
    EXPECT_FALSE(skins->Datas[2]->IsOwned());
    EXPECT_EQ(data->WatchCount(), 1);
    EXPECT_TRUE(Shown(Row("C").lockedGroup));
}

TEST_F(SkinShop, ThePreviewStandsTheSkinInRealTimeAndIgnoresOtherItems) {
    auto& preview = engine::GameObject::Create("Preview").AddComponent<game::SkinPreviewBrk_Qv>();
    preview.graphic = preview.gameObject().AddComponent<game::CharacterGraphicBrk_Qv>();
    // A plain shop item is no skin, so the graphic must stay without a model until a real skin is
    // handed in.
    preview.Preview(std::make_shared<ShopDataBrk_Qv>(), true);
    EXPECT_FALSE(preview.graphic->Model);
    preview.Preview(skins->Datas[0], false);
    ASSERT_TRUE(preview.graphic->Model);
    const auto& animator = *preview.graphic->Model->animator;
    EXPECT_EQ(animator.CurrentState, game::AnimationState::Locomotion);
    // Unscaled time goes on while the game's time scale is zero, so the standing pose keeps moving
    // in a paused game.
    EXPECT_EQ(animator.animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime) << "the shop pauses";
    EXPECT_EQ(preview.graphic->CurrentSkin.get(), skins->Datas[0].get());
}

}  // namespace
