/*
 * Loads the shipped data lists and checks what the game's rules take for granted about them:
 * counts, order, references between lists and save keys that do not collide. The fixture registers
 * the content, then List fetches a list by name below the data manager's root. One test walks the
 * worlds and their workers, one the outfits, pets and rebirths with the workers they require, and
 * one forms the save keys and puts them in a shared set. A broken rule is reported with the ID of
 * the entry at fault where there is one, so the data can be mended without a debugger.
 */
#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/resources/Resources.h"
#include "game/DailyReward/ListDailyData_Qv.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WingData_Qv.h"
#include "game/Roller/RollerData.h"
#include "support/EngineTest.h"

namespace {
using engine::Resources;
using game::WorkerDataBrk_Qv;

// The game's real data lists, checked for what the rules rely on.
class GameDataContent : public testsupport::EngineTest {
protected:
    GameDataContent() { content::RegisterAll(); }  // the lists name the outfit templates
    template <typename T>
    std::shared_ptr<T> List(const std::string& name) {
        // A list that cannot be loaded is only noted as a failure here and comes back null, so a
        // caller has to assert on the result before using it.
        auto list = Resources::Load<T>(std::string(game::DataManagerBrk_Qv::kListRoot) + "/" + name);
        EXPECT_NE(list, nullptr) << name;
        return list;
    }
    // Every key the content forms in the store, with where it comes from; each one once.
    void Key(const std::string& key, const std::string& from) {
        // insert reports false when the key is already in the set. The expectation does not stop
        // the test, so one run names all the clashes it meets.
        EXPECT_TRUE(keys.insert(key).second) << "the key '" << key << "' of " << from << " is formed twice";
    }
    // The prefixes below join an ID to a key with '_', so an ID free of that sign keeps the parts
    // of a key apart. An empty ID would leave the bare prefix as the key.
    static void ExpectPlainID(const std::string& id) {
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(id.find('_'), std::string::npos) << "'" << id << "' holds a '_'";
    }
    // GoogleTest builds a new fixture for each test, so keys are compared only with those formed
    // in the same test.
    std::set<std::string> keys;
};

// Only Kind is given by the caller; List follows from the argument. The ASSERT lines return from
// this helper alone, so the calling test goes on to its next list after a failure.
template <typename Kind, typename List>
void ExpectKind(const List& list, size_t atLeast) {
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->Datas.size(), atLeast) << list->ID;
    for (const auto& item : list->Datas) {
        ASSERT_NE(item, nullptr) << list->ID;
        // The same list type serves skins, weapons, wings and rollers, so an item of the wrong
        // kind would still load. Only its run-time type gives it away.
        EXPECT_NE(dynamic_cast<const Kind*>(item.get()), nullptr) << item->ID;
        // The item's link back to its list is a weak pointer. One that was never set or points to
        // another list fails, since lock() then gives null or a different pointer.
        EXPECT_EQ(item->Manager.lock(), list) << item->ID;
    }
}

TEST_F(GameDataContent, WorldsHaveOneModeEachAndFullLadders) {
    const auto worlds = List<game::ListWorldDataBrk_Qv>("Worlds");
    ASSERT_NE(worlds, nullptr);
    ASSERT_EQ(worlds->Datas.size(), 3u);
    ASSERT_NE(worlds->defaultWorld, nullptr);
    EXPECT_EQ(worlds->defaultWorld->CurrentMode(), game::GameMode::LvMode);
    std::set<game::GameMode> modes;
    for (const auto& world : worlds->Datas) {
        ASSERT_NE(world, nullptr);
        SCOPED_TRACE(world->ID);
        modes.insert(world->CurrentMode());
        ASSERT_NE(world->Workers, nullptr);
        ASSERT_NE(world->AllWorkers, nullptr);
        ASSERT_NE(world->Strength, nullptr);
        ASSERT_NE(world->AllRebirths, nullptr);
        const auto& ladder = world->Workers->Datas;
        ASSERT_GE(ladder.size(), 12u);
        for (size_t i = 0; i < ladder.size(); ++i) {
            ASSERT_NE(ladder[i], nullptr);
            EXPECT_EQ(ladder[i]->Index, static_cast<int>(i)) << ladder[i]->ID;
            // The first rung has nothing below it to compare with, and i - 1 would wrap round for
            // an unsigned 0.
            if (i == 0) continue;
            // Growth is strict in all three values: two neighbouring rungs with equal income,
            // price or bonus fail.
            EXPECT_GT(ladder[i]->Income, ladder[i - 1]->Income) << ladder[i]->ID;
            EXPECT_GT(ladder[i]->UpgradePrice, ladder[i - 1]->UpgradePrice) << ladder[i]->ID;
            EXPECT_GT(ladder[i]->BonusMoney, ladder[i - 1]->BonusMoney) << ladder[i]->ID;
        }
        // Declared inside the loop, so each world has to show the full range by itself; one world
        // cannot make up for another.
        std::set<int> rarities, qualities;
        bool lucky = false;
        for (const auto& worker : world->AllWorkers->Datas) {
            ASSERT_NE(worker, nullptr);
            rarities.insert(static_cast<int>(worker->Rarity));
            qualities.insert(static_cast<int>(worker->Quality));
            // A worker with exactly kMaxRareWorkers rare workers still passes.
            EXPECT_LE(worker->RareWorkers.size(), WorkerDataBrk_Qv::kMaxRareWorkers) << worker->ID;
            lucky = lucky || (worker->IsLucky && !worker->LuckyWorkers.empty());
            // Every worker a worker names is one of the world's, so the slot saver finds it by ID.
            for (const auto* named : {&worker->RareWorkers, &worker->EventWorkers, &worker->LuckyWorkers}) {
                for (const auto& other : *named) {
                    ASSERT_NE(other, nullptr) << worker->ID;
                    EXPECT_TRUE(world->AllWorkers->Has(other->ID)) << worker->ID << " names " << other->ID;
                }
            }
        }
        // The ladder and the full list are separate data, so a rung added to the first but
        // forgotten in the second is caught here.
        for (const auto& worker : ladder) EXPECT_TRUE(world->AllWorkers->Has(worker->ID)) << worker->ID;
        // The sets drop repeats, so the sizes match only if that many different rarities and
        // qualities occur among this world's workers.
        EXPECT_EQ(rarities.size(), size_t(game::kRarityLavaCount));
        EXPECT_EQ(qualities.size(), size_t(game::kWorkerQualityLavaCount));
        EXPECT_TRUE(lucky) << "a lucky box with a content";
        EXPECT_GT(world->Strength->GetExpByFormula(0), foundation::BigNumber::Zero);
    }
    // Three worlds and three different modes leave no room for two worlds sharing one.
    EXPECT_EQ(modes.size(), 3u);
}

TEST_F(GameDataContent, OutfitsPetsAndRebirthsAreThereAndResolve) {
    // The counts are lower bounds, so adding an item to a list does not break the test, while
    // emptying a list does.
    ExpectKind<game::SkinDataBrk_Qv>(List<game::ListShopDataBrk_Qv>("Skins"), 3);
    ExpectKind<game::WeaponData_Qv>(List<game::ListShopDataBrk_Qv>("Weapons"), 2);
    ExpectKind<game::WingData_Qv>(List<game::ListShopDataBrk_Qv>("Wings"), 2);
    ExpectKind<game::RollerData>(List<game::ListShopDataBrk_Qv>("Rollers"), 2);
    const auto pets = List<game::ListPetDataVzd_Qv>("Pets");
    ASSERT_NE(pets, nullptr);
    EXPECT_GE(pets->Datas.size(), 4u);
    EXPECT_GT(pets->Max, 0);
    const auto rebirths = List<game::ListRebirthData_Qv>("Rebirth Database");
    const auto worlds = List<game::ListWorldDataBrk_Qv>("Worlds");
    ASSERT_NE(rebirths, nullptr);
    ASSERT_NE(worlds, nullptr);
    EXPECT_GE(rebirths->Datas.size(), 3u);
    for (const auto& rebirth : rebirths->Datas) {
        ASSERT_NE(rebirth, nullptr);
        EXPECT_FALSE(rebirth->RequireWorkers.empty()) << rebirth->ID;
        for (const auto& worker : rebirth->RequireWorkers) {
            ASSERT_NE(worker, nullptr) << rebirth->ID;
            // The required worker may belong to any of the worlds, so it is enough that one of
            // them lists it.
            const bool found =
                std::any_of(worlds->Datas.begin(), worlds->Datas.end(),
                            [&](const auto& world) { return world->AllWorkers->Has(worker->ID); });
            EXPECT_TRUE(found) << rebirth->ID << " requires " << worker->ID;
            // A worker holds a single RebirthID, so one required by two rebirths with different
            // IDs fails for at least one of them.
            EXPECT_EQ(worker->RebirthID, rebirth->ID);
        }
    }
}

TEST_F(GameDataContent, EverySavedKeyTheContentFormsIsDistinct) {
    // The fixed keys go in first, so a content key equal to one of them is reported under the
    // content's own ID. The list is kept by hand: a new fixed key is compared only once it is
    // added here.
    for (const char* key :
         {"selected_world_id", "speed_values", "jump_values", "speed_values_wq", "jump_values_wq",
          "jump_boost", "fov_seting", "sensitive_seting", "is_tps", "is_selected_view", "role_selected",
          "win_count", "saved_count", "complete_steal_tutorial", "complete_jump_tutorial",
          "unlock_watch_count", "steal_count"}) {
        Key(key, "the data manager");
    }
    // These prefixes do not tell the kind of item, so IDs must differ across outfits, pets and
    // rebirths alike. A skin and a wing both called "gold" would each form "FEATURE_OWNED_gold"
    // and fail.
    const auto feature = [&](const foundation::LockedFeatureData& item) {
        ExpectPlainID(item.ID);
        Key("FEATURE_OWNED_" + item.ID, item.ID);
        Key("FEATURE_UNLOCKED_" + item.ID, item.ID);
    };
    for (const char* name : {"Skins", "Weapons", "Wings", "Rollers"}) {
        const auto list = List<game::ListShopDataBrk_Qv>(name);
        ASSERT_NE(list, nullptr);
        ExpectPlainID(list->ID);
        Key(list->usingKey(), list->ID);
        for (const auto& item : list->Datas) feature(*item);
    }
    const auto pets = List<game::ListPetDataVzd_Qv>("Pets");
    ASSERT_NE(pets, nullptr);
    for (const auto& pet : pets->Datas) {
        feature(*pet);
        // A shop list adds one using key for the whole list, while each pet has its own.
        Key("pet_using_" + pet->ID, pet->ID);
    }
    const auto rebirths = List<game::ListRebirthData_Qv>("Rebirth Database");
    ASSERT_NE(rebirths, nullptr);
    for (const auto& rebirth : rebirths->Datas) feature(*rebirth);
    const auto worlds = List<game::ListWorldDataBrk_Qv>("Worlds");
    ASSERT_NE(worlds, nullptr);
    for (const auto& world : worlds->Datas) {
        ExpectPlainID(world->ID);
        Key(world->MoneyKey(), world->ID);
        Key(world->MoneyEarnKey(), world->ID);
        Key(world->UNLOCK_KEY(), world->ID);
        // Two worlds pointing at the same strength data would form these keys twice, so the test
        // also demands separate strength data for each world.
        Key(world->Strength->LevelKey(), world->Strength->ID);
        Key(world->Strength->ExpKey(), world->Strength->ID);
        // The workers of all worlds share the one set, so a worker listed in two worlds fails just
        // like one listed twice in the same world.
        for (const auto& worker : world->AllWorkers->Datas) {
            ExpectPlainID(worker->ID);
            Key(worker->OwnCountKey(), worker->ID);  // also catches a worker ID used twice
        }
    }
    const auto calendar = List<game::ListDailyData_Qv>("Daily");
    ASSERT_NE(calendar, nullptr);
    for (const auto& day : calendar->Datas) Key(day->ClaimedKey(), day->ID);
}

}  // namespace
