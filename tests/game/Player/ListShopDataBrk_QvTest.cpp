/*
 * Checks how a shop list tracks the item in use, how owning an item changes that, and how a list
 * is loaded from JSON. One fixture builds a list of three skins in memory and records each change
 * of the used item as "list:item". The other writes asset files and loads them, so it covers
 * parsing and the link from item to list.
 */
#include "game/Player/ListShopDataBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "support/ContentTest.h"
#include "support/GameDataTest.h"

namespace {
using game::ListShopDataBrk_Qv;
using game::ShopDataBrk_Qv;

class ShopList : public testsupport::GameDataTest {
protected:
    ShopList() : list(std::make_shared<ListShopDataBrk_Qv>()) {
        list->ID = "skins";
        for (const char* id : {"classic", "ninja", "robot"}) {
            auto item = std::make_shared<game::SkinDataBrk_Qv>();
            item->ID = id;
            // Manager is a weak link, read through lock() further down, so the list and its items
            // do not keep each other alive.
            item->Manager = list;
            list->Datas.push_back(item);
        }
        subs.push_back(ListShopDataBrk_Qv::OnChangeUsing.Subscribe(
            [this](const std::string& listID, ShopDataBrk_Qv* item) {
                seen.push_back(listID + ":" + item->ID);
            }));
    }
    std::shared_ptr<ListShopDataBrk_Qv> list;
    std::vector<std::string> seen;
    std::vector<engine::Subscription> subs;
};

TEST_F(ShopList, NeverUsedListUsesItsFirstItem) {
    EXPECT_EQ(list->UsingID(), "classic");
    EXPECT_EQ(list->Using()->ID, "classic");
    EXPECT_TRUE(list->Datas[0]->IsUsing());
}

TEST_F(ShopList, StaleSavedChoiceUsesTheFirstItemAndKeepsTheSavedID) {
    list->SetUsingID("gone");
    EXPECT_TRUE(seen.empty()) << "setting the saved choice raises nothing";
    EXPECT_EQ(list->Using()->ID, "classic");
    // The fallback is not written back, so the saved ID matches no item and IsUsing is false even
    // for the item that Using returns.
    EXPECT_EQ(list->UsingID(), "gone");
    EXPECT_FALSE(list->Datas[0]->IsUsing());
}

TEST_F(ShopList, OwningPutsTheItemOnOnceAfterTheOwnEvent) {
    AddAnalytics();
    std::vector<std::string> order;
    auto own = ShopDataBrk_Qv::OnOwnShopItem.Subscribe(
        [&](ShopDataBrk_Qv& item) { order.push_back("own " + item.ID); });
    auto use = ListShopDataBrk_Qv::OnChangeUsing.Subscribe(
        [&](const std::string&, ShopDataBrk_Qv* item) { order.push_back("use " + item->ID); });
    list->Datas[2]->Own("shop");
    // The item is put on first and the own event follows, so a listener of the own event already
    // finds it in use.
    EXPECT_EQ(order, (std::vector<std::string>{"use robot", "own robot"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"skins:robot"}));
    EXPECT_TRUE(list->Datas[2]->IsOwned());
    EXPECT_TRUE(list->Datas[2]->IsUsing());
    EXPECT_EQ(SentEvents("own_shop"), (std::vector<std::string>{"id=robot mode=LvMode "}));
    EXPECT_EQ(list->OwnedSkins().size(), 1u);
    EXPECT_EQ(list->GetLockedSkins().size(), 2u);
    EXPECT_EQ(list->LockedSkin()->ID, "classic");
}

class ShopListAsset : public testsupport::ContentTest {};

TEST_F(ShopListAsset, ItemsLoadAsTheListsKindAndKnowTheirList) {
    Write("Items/hammer", R"({"ID": "hammer", "Range": 2.5})");
    // The list mixes an item written in place with a path to an item in its own file; both have to
    // become weapons.
    Write("Weapons", R"({"ID": "weapons", "ItemType": "Weapon", "Datas": [{"ID": "bat"}, "Items/hammer"]})");
    const auto list = engine::Resources::Load<ListShopDataBrk_Qv>("Weapons");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Datas.size(), 2u);
    for (const auto& item : list->Datas) {
        EXPECT_NE(dynamic_cast<game::WeaponData_Qv*>(item.get()), nullptr) << item->ID;
        EXPECT_EQ(item->Manager.lock(), list) << item->ID;
    }
    EXPECT_FLOAT_EQ(static_cast<game::WeaponData_Qv&>(*list->Datas[1]).Range, 2.5f);
    // An unknown item type has to fail the load.
    Write("Hats", R"({"ID": "hats", "ItemType": "Hat", "Datas": [{"ID": "cap"}]})");
    EXPECT_THROW(engine::Resources::Load<ListShopDataBrk_Qv>("Hats"), engine::ResourceError);
}

}  // namespace
