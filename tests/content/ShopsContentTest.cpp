/*
 * Loads the daily calendar and the skin list from the resources and checks that their references
 * resolve, then makes one collection cell from its prefab to count its backgrounds. No scene is
 * booted; registering the content in the fixture is enough.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/DailyReward/ListDailyData_Qv.h"
#include "game/DailyReward/MoneyRewardDataBrk_Qv.h"
#include "game/DailyReward/SkinRewardData_Qv.h"
#include "game/DailyReward/WorkerRewardData_Qv.h"
#include "game/Data/Level/RarityLava.h"
#include "game/GUI/WorkerItem_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "support/EngineTest.h"

namespace {

class ShopsContent : public testsupport::EngineTest {
protected:
    ShopsContent() { content::RegisterAll(); }
};

TEST_F(ShopsContent, TheCalendarMixesMoneySkinsAndWorkersThatAllResolve) {
    const auto calendar = engine::Resources::Load<game::ListDailyData_Qv>(content::kDailyCalendarPath);
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->Datas.size(), 7u);
    // The same list the skin rewards must belong to; the loop compares their manager with it.
    const auto skins = engine::Resources::Load<game::ListShopDataBrk_Qv>("Datas/_List/Skins");
    std::set<std::string> kinds;
    for (size_t i = 0; i < calendar->Datas.size(); ++i) {
        const auto& day = calendar->Datas[i];
        SCOPED_TRACE(day->ID);
        // Days count from 1 in list order: entry 0 is day 1 and entry 6 is day 7.
        EXPECT_EQ(day->Day, int(i) + 1);
        ASSERT_NE(day->Reward, nullptr);
        EXPECT_FALSE(day->Reward->GetDescription().empty());
        // The reward is held through a base pointer, so its kind is found by trying each type; one
        // that fits none adds nothing to the set.
        if (auto* skin = dynamic_cast<game::SkinRewardData_Qv*>(day->Reward.get())) {
            kinds.insert("skin");
            auto* item = dynamic_cast<game::ShopDataBrk_Qv*>(skin->Reward.get());
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Manager.lock(), skins) << "the list's own item, so it can be worn";
        } else if (auto* worker = dynamic_cast<game::WorkerRewardData_Qv*>(day->Reward.get())) {
            kinds.insert("worker");
            EXPECT_NE(worker->Reward, nullptr);
        } else if (dynamic_cast<game::MoneyRewardDataBrk_Qv*>(day->Reward.get())) {
            kinds.insert("money");
        }
    }
    // All three kinds must turn up somewhere in the week, in any order and number.
    EXPECT_EQ(kinds, (std::set<std::string>{"money", "skin", "worker"}));
}

TEST_F(ShopsContent, TheShopHasFourSkinsWithBodiesAndTheCollectionABackgroundPerRarity) {
    const auto skins = engine::Resources::Load<game::ListShopDataBrk_Qv>("Datas/_List/Skins");
    ASSERT_NE(skins, nullptr);
    EXPECT_GE(skins->Datas.size(), 4u);
    for (const auto& item : skins->Datas) {
        const auto* skin = dynamic_cast<const game::SkinDataBrk_Qv*>(item.get());
        // The cast gives null for an entry of another type as well, so the list may hold skins
        // only.
        ASSERT_NE(skin, nullptr) << item->ID;
        EXPECT_TRUE(skin->ModelTemplate) << item->ID;
    }
    auto* cell = engine::Instantiate<game::WorkerItem_Qv>(engine::Prefab::Find(content::kWorkerItemPrefab));
    ASSERT_NE(cell, nullptr);
    // One sprite for each rarity value; adding a rarity means adding a background to the prefab.
    EXPECT_EQ(cell->bgSprites.size(), size_t(game::kRarityLavaCount));
}

}  // namespace
