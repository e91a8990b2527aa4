/*
 * Follows shop items through their saved states: locked, unlocked, owned and in use. The list
 * stores one ID for the item in use, while ownership is stored under a key for each item, so the
 * tests can set up odd combinations by writing the store directly. Owning an item goes through the
 * list as well, since it also puts the item in use, and it ends in events and an analytics entry
 * whose content depends on whether a world is loaded. The last fixture loads a list from JSON and
 * checks the concrete type of its items and their link back to it.
 */
#include "variant/Scripts/Datas/ShopData_Qv.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "support/ContentTest.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/ShopDataExtension.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"

namespace {
using variant::ListShopData_Qv;
using variant::ShopData_Qv;

class ShopData : public testsupport::VariantTest {
protected:
    // Joins the IDs in list order with a space after each, so one string comparison checks both
    // membership and order. Expected strings therefore end in a space, as in "skin0 skin2 skin3 ".
    static std::string Ids(const ListShopData_Qv::Items& items) {
        std::string out;
        for (const auto& item : items) out += item->ID + " ";
        return out;
    }
};

TEST_F(ShopData, AFreshStoreUsesTheFirstItemAndOwnsOnlyTheDefaults) {
    // Nothing has been stored yet, so the ID in use comes from the first item and not from a saved
    // value.
    auto skins = MakeSkins(3);
    EXPECT_EQ(skins->UsingID(), "skin0");
    EXPECT_EQ(skins->Using(), skins->Datas[0]);
    EXPECT_TRUE(skins->Datas[0]->IsUsing());
    EXPECT_FALSE(skins->Datas[1]->IsUsing());
    EXPECT_EQ(Ids(skins->OwnedSkins()), "skin0 ");
    EXPECT_FALSE(skins->HasNewItem());
    skins->Datas[2]->SetIsNew(true);
    EXPECT_TRUE(skins->HasNewItem());
}

TEST_F(ShopData, OwningUnlocksOwnsLogsPutsInUseThenAnnouncesInThatOrder) {
    AddAnalytics();
    auto skins = MakeSkins(3);
    std::vector<std::string> heard;
    // All four subscriptions append to the same vector. That is what makes the order between
    // different events visible; a vector for each event would lose it.
    auto unlocked = foundation::LockedFeatureData::OnUnlocked.Subscribe(
        [&](const std::string& id) { heard.push_back("unlocked " + id); });
    auto owned = foundation::LockedFeatureData::OnOwned.Subscribe(
        [&](const std::string& id) { heard.push_back("owned " + id); });
    auto using_ = ListShopData_Qv::OnChangeUsing.Subscribe([&](const std::string& list, ShopData_Qv& item) {
        heard.push_back("using " + list + " " + item.ID);
    });
    auto shop =
        ShopData_Qv::OnOwnShopItem.Subscribe([&](ShopData_Qv& item) { heard.push_back("shop " + item.ID); });
    skins->Datas[2]->Own("");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"unlocked skin2", "owned skin2", "using skins skin2", "shop skin2"}));
    EXPECT_TRUE(skins->Datas[2]->IsOwned());
    EXPECT_TRUE(skins->Datas[2]->IsUsing());
    // The key ends in the list's ID, "skins", so each list remembers its own item in use.
    EXPECT_EQ(engine::PlayerPrefs::GetString("using_item_skins"), "skin2");
    // The variant runs without a live world, so no mode is named.
    EXPECT_EQ(SentEvents("own_shop"), (std::vector<std::string>{"id=skin2 "}));
}

TEST_F(ShopData, OwningNamesTheModeOfTheLiveWorldWhenOneIsLoaded) {
    AddAnalytics();
    auto live = std::make_shared<game::WorldDataBrk_Qv>();
    live->ID = "jump";
    // The loader and its world have to be in place before Own() is called, because the mode is
    // looked up while the purchase is logged.
    Add<game::WorldLoaderBrk_Qv>("LiveWorldLoader").currentWorld = live;
    MakeSkins(2)->Datas[1]->Own("");
    EXPECT_EQ(SentEvents("own_shop"), (std::vector<std::string>{"id=skin1 mode=WqMode "}));
}

TEST_F(ShopData, UseStoresAnyItemAndAForgottenIdFallsBackToTheFirst) {
    auto skins = MakeSkins(3);
    skins->Datas[1]->Use();
    EXPECT_TRUE(skins->Datas[1]->IsUsing()) << "owning is the caller's check";
    EXPECT_FALSE(skins->Datas[1]->IsOwned());
    // Stands for a save naming an item the list no longer has. Using() falls back to the first
    // item, but IsUsing() goes by the stored ID, so even that first item reports false.
    engine::PlayerPrefs::SetString("using_item_skins", "gone");
    EXPECT_EQ(skins->Using(), skins->Datas[0]);
    for (const auto& item : skins->Datas) EXPECT_FALSE(item->IsUsing()) << item->ID;
    EXPECT_EQ(skins->UsingID(), "gone") << "the stored ID is left as it is";
}

TEST_F(ShopData, TheFiltersSplitByUnlockedAndOwned) {
    auto skins = MakeSkins(4);
    skins->Datas[1]->Unlock();                              // unlocked, not owned
    skins->Datas[3]->Own("");                               // owned and unlocked
    // Written straight to the store because Own() would unlock the item as well, and this state
    // could not be reached through it.
    engine::PlayerPrefs::SetInt("FEATURE_OWNED_skin2", 1);  // owned, never unlocked
    EXPECT_EQ(Ids(skins->GetCanOwnSkins()), "skin1 ");
    // This filter looks at the unlocked state alone, so skin2 is returned here and among the owned
    // skins too.
    EXPECT_EQ(Ids(skins->GetLockedSkins()), "skin2 ");
    EXPECT_EQ(skins->LockedSkin(), skins->Datas[2]);
    EXPECT_EQ(Ids(skins->OwnedSkins()), "skin0 skin2 skin3 ");
    // Yields the item that is unlocked but not owned, the same result as GetCanOwnSkins() and not
    // that of GetLockedSkins().
    EXPECT_EQ(Ids(variant::ShopDataExtension::LockedDatas(skins->Datas)), "skin1 ");
}

TEST_F(ShopData, SkinProgressIsAPlainQuotient) {
    auto skin = std::static_pointer_cast<variant::SkinData_Qv>(MakeSkins(1)->Datas[0]);
    // With a total of 4, a progress of 3 gives 0.75 and stays locked, while 5 gives 1.25. The
    // quotient is not capped at 1, so code that fills a bar from it has to expect larger values.
    skin->TotalUnlockProgress = 4;
    skin->SetUnlockProgress(3);
    EXPECT_FALSE(skin->CanUnlock());
    skin->SetUnlockProgress(5);
    EXPECT_FLOAT_EQ(skin->UnlockPercent(), 1.25f);
    EXPECT_TRUE(skin->CanUnlock());
}

class ShopFile : public testsupport::ContentTest {};

TEST_F(ShopFile, ItemsLoadAsSkinsOfTheirList) {
    // The two items carry different fields and the first has a null ModelTemplate; neither may
    // stop the list from loading.
    Write("Lists/Skins", R"({"ID": "skins", "Datas": [{"ID": "a", "ModelTemplate": null, "AdsPrice": 2},
        {"ID": "b", "TotalUnlockProgress": 3}]})");
    const auto list = engine::Resources::Load<ListShopData_Qv>("Lists/Skins");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Datas.size(), 2u);
    for (const auto& item : list->Datas) {
        // The list holds its items by their base type, so the cast proves the loader built the
        // derived one, even for "b", which sets no price.
        EXPECT_NE(dynamic_cast<variant::SkinData_Qv*>(item.get()), nullptr) << item->ID;
        // The link back is weak, so a list and its items do not keep each other alive.
        EXPECT_EQ(item->Manager.lock(), list) << item->ID;
    }
    EXPECT_EQ(static_cast<variant::SkinData_Qv&>(*list->Datas[0]).AdsPrice, 2);
}

}  // namespace
