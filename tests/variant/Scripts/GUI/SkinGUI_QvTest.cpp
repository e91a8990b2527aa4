/*
 * Checks the skin shop from its sort order up to the live screen. The fixture loads the shipped
 * data, waits for the ads to be ready and opens the screen; the tests then press what a player
 * would press and read back which parts of each card are switched on. Ownership and the in-use
 * mark live in the shared skin data, so a change made through one card or popup has to show on the
 * other cards. The name order, the offer popup and the tab manager are checked here too.
 */
#include "variant/Scripts/GUI/SkinGUI_Qv.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/GUI/GetSkinGUI_Qv.h"
#include "variant/Scripts/GUI/NameOrder.h"
#include "variant/Scripts/GUI/SkinItem_Qv.h"
#include "variant/Scripts/GUI/SkinOfferButton.h"
#include "variant/Scripts/GUI/TabGroup_Qv.h"
#include "variant/Scripts/GUI/TabManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace {
using engine::GameObject;
using variant::SkinItem_Qv;

// Each row says whether the first name sorts before the second. Names equal but for case put the
// capital first, so "ABC" comes before "abc" and not the reverse, and a name never comes before
// itself, which a sort needs from its comparison. The last row keeps a name starting with a
// non-ASCII letter from sorting ahead of "zebra".
TEST(NameOrder, IsAFixedCaseInsensitiveOrderWithTiesBrokenByCase) {
    const struct {
        const char* a;
        const char* b;
        bool before;
    } cases[] = {{"apple", "Banana", true}, {"Banana", "cherry", true}, {"Zed", "alpha", false},
                 {"abc", "ABCD", true},     {"ABC", "abc", true},       {"abc", "ABC", false},
                 {"same", "same", false},   {"Ümlaut", "zebra", false}};
    for (const auto& c : cases) EXPECT_EQ(variant::NameOrder()(c.a, c.b), c.before) << c.a << " / " << c.b;
}

class SkinOrder : public testsupport::VariantTest {};

// The keys apply strictly in turn. Beta has priority 0 but is locked, so it falls behind every
// unlocked skin. Gamma leads with priority 0, and the three skins of priority 1 follow by name:
// Alpha (e), alpha (c), zeta (a). That gives d, e, c, a, b.
TEST_F(SkinOrder, UnlockedFirstThenSortPriorityThenName) {
    auto list = std::make_shared<variant::ListShopData_Qv>();
    const struct {
        const char* id;
        const char* name;
        bool unlocked;
        int priority;
    } skins[] = {{"a", "zeta", true, 1},
                 {"b", "Beta", false, 0},
                 {"c", "alpha", true, 1},
                 {"d", "Gamma", true, 0},
                 {"e", "Alpha", true, 1}};
    for (const auto& s : skins) {
        auto skin = std::make_shared<variant::SkinData_Qv>();
        skin->ID = s.id;
        skin->Name = s.name;
        skin->DefaultUnlocked = s.unlocked;
        skin->SortPriority = s.priority;
        list->Datas.push_back(skin);
    }
    std::string order;
    for (const auto& skin : variant::SkinGUI_Qv::SortedSkins(*list)) order += skin->ID;
    EXPECT_EQ(order, "decab") << "Gamma, then Alpha, alpha and zeta by name, the locked Beta last";
}

// Adds nothing to the base; it gives the tab test a component to attach to its page objects.
class Page : public variant::TabGroup_Qv {};

// The skin screen on its shipped template over the shipped skin list, with a ready ad service.
class SkinScreen : public testsupport::VariantTest {
protected:
    // The order matters: content is registered before anything loads from it, the skin data is
    // loaded before the screen reads it, and the ad shown at launch has to be gone and a rewarded
    // video ready before a test presses a video button. Two more frames let the screen fill its
    // cards.
    SkinScreen() {
        content::RegisterAll();
        AddAnalytics();
        auto& ads = AddAdManager();
        data = &GameObject::Create("DataManager").AddComponent<variant::DataManager_Qv>();
        StepUntil([&] { return data->IsLoaded; });
        StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0);
        StepUntil([&] { return ads.IsRewardedReady(); });
        screen = HjExtension::GUI::GUIController::Ins().Open<variant::SkinGUI_Qv>();
        StepFrames(2);
    }
    // Indexes the cards on view by skin ID. Inactive cards and cards without data are left out, so
    // the size of the map is the number of skins really shown.
    std::map<std::string, SkinItem_Qv*> Cards() const {
        std::map<std::string, SkinItem_Qv*> cards;
        for (auto* card : engine::FindObjectsOfType<SkinItem_Qv>()) {
            if (card->gameObject().activeInHierarchy() && card->HoldingData())
                cards[card->HoldingData()->ID] = card;
        }
        return cards;
    }
    // Reads the part's own switch, not that of its parents, so it still answers when the screen
    // around it is hidden. A reference that is not set counts as not shown.
    static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeSelf(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->gameObject().activeSelf();
    }

    variant::DataManager_Qv* data = nullptr;
    variant::SkinGUI_Qv* screen = nullptr;
};

// Follows the in-use mark from courier to pumpkin and back. Exactly one of the two cards may carry
// it at each stage, and an owned card that loses it must offer its use button instead.
TEST_F(SkinScreen, AWatchedVideoOwnsASkinAndMovesTheInUseMarkOnEveryCard) {
    ASSERT_NE(screen, nullptr);
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    SkinItem_Qv& courier = *cards.at("courier");
    SkinItem_Qv& pumpkin = *cards.at("pumpkin");
    EXPECT_TRUE(Shown(courier.usingGroup));
    EXPECT_FALSE(Shown(courier.rewardButton));
    EXPECT_TRUE(Shown(pumpkin.lockedGroup)) << "neither unlocked nor owned";
    EXPECT_TRUE(Shown(pumpkin.rewardButton));
    EXPECT_EQ(pumpkin.rewardButton->ID, "pumpkin") << "the video's placement is the skin's ID";

    // The reward arrives only after the video has played, so seven seconds are stepped before
    // looking. Winning a skin also puts it in use, with no press on the use button.
    pumpkin.rewardButton->OnClick();
    StepSeconds(7.0);
    EXPECT_TRUE(pumpkin.HoldingData()->IsOwned());
    EXPECT_TRUE(Shown(pumpkin.usingGroup));
    EXPECT_FALSE(Shown(pumpkin.rewardButton));
    EXPECT_FALSE(Shown(courier.usingGroup)) << "the mark left the other card";
    EXPECT_TRUE(Shown(courier.useButton));

    // Courier is already available, so choosing it needs no video and the cards change within the
    // call; no frame is stepped before the checks.
    courier.OnClickUse();
    EXPECT_TRUE(Shown(courier.usingGroup));
    EXPECT_FALSE(Shown(pumpkin.usingGroup));
    EXPECT_TRUE(Shown(pumpkin.useButton));
}

TEST_F(SkinScreen, AFailedVideoOrAnotherListsChangeLeavesTheCardsAsTheyWere) {
    auto cards = Cards();
    SkinItem_Qv& diver = *cards.at("diver");
    // Makes the ad service report the video as not watched to its end, so the same click and wait
    // as in a success must grant nothing.
    services().ads.rewardedWatchedToEnd = false;
    diver.rewardButton->OnClick();
    StepSeconds(7.0);
    EXPECT_FALSE(diver.HoldingData()->IsOwned());
    EXPECT_TRUE(Shown(diver.rewardButton));
    auto other = std::make_shared<variant::ListShopData_Qv>();
    other->ID = "outfits";
    // The change event is shared by all lists and carries the list's ID. The skin passed is diver,
    // which is on this screen, so only the differing ID "outfits" can keep the cards from moving
    // the mark to it.
    variant::ListShopData_Qv::OnChangeUsing.Invoke(other->ID, *diver.HoldingData());
    EXPECT_TRUE(Shown(cards.at("courier")->usingGroup));
    EXPECT_FALSE(Shown(diver.useButton));
}

TEST_F(SkinScreen, TheSkinOfferShowsTheFirstSkinNotOwnedAndAWatchedVideoOwnsIt) {
    screen->Close();
    auto& go = GameObject::Create("Offer");
    auto& button = go.AddComponent<variant::SkinOfferButton>();
    // The button sits on an object of its own, so it can be hidden while the component that
    // decides about it stays active.
    button.button = GameObject::Create("Button").AddComponent<engine::Button>();
    StepFrames(2);
    ASSERT_TRUE(variant::SkinOfferButton::NextSkin());
    EXPECT_EQ(variant::SkinOfferButton::NextSkin()->ID, "diver") << "unlocked before the locked pumpkin";
    button.Click();
    auto* offer = engine::FindObjectOfType<variant::GetSkinGUI_Qv>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->currentSkin->ID, "diver");
    // Getting the offered skin runs a rewarded video; once it has been watched the skin is owned
    // and in use, and the popup has closed itself.
    offer->ClickGet();
    StepSeconds(7.0);
    EXPECT_TRUE(offer->currentSkin->IsOwned());
    EXPECT_TRUE(offer->currentSkin->IsUsing());
    EXPECT_FALSE(offer->gameObject().activeSelf());
    offer->currentSkin.reset();
    // Courier was never offered and diver has just been won, so owning pumpkin directly leaves no
    // skin to offer. One frame lets the button notice and hide.
    data->ShopSkins->GetData("pumpkin")->Own("");
    StepFrames(1);
    EXPECT_FALSE(button.button->gameObject().activeSelf()) << "every skin owned: nothing to offer";
}

// Three tabs have the indices 0 to 2, so 7 is taken as 2 and -1 as 0. Each move must also switch
// off the page that was open before.
TEST_F(SkinScreen, ATabManagerOpensTheTabAtAClampedIndexAndClosesTheOneOpen) {
    auto& root = GameObject::Create("Tabs");
    std::vector<GameObject*> pages;
    auto& manager = root.AddComponent<variant::TabManager_Qv>();
    for (int i = 0; i < 3; ++i) {
        auto& tab = GameObject::Create("Tab" + std::to_string(i)).AddComponent<variant::TabItem_Qv>();
        GameObject& page = GameObject::Create("Page" + std::to_string(i));
        // The tab reaches its page through this group; the list of pages is kept only so that the
        // test can look at them directly.
        tab.group = page.AddComponent<Page>();
        pages.push_back(&page);
        manager.tabs.emplace_back(&tab);
    }
    manager.SetIndex(0);
    EXPECT_TRUE(pages[0]->activeSelf());
    manager.SetIndex(7);
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[2]->activeSelf()) << "past the end: the last";
    manager.SetIndex(-1);
    EXPECT_TRUE(pages[0]->activeSelf());
    EXPECT_FALSE(pages[2]->activeSelf());
}

}  // namespace
