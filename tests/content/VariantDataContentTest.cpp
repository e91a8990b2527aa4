/*
 * Checks the variant's data lists for the rules the game code relies on: skins with bodies, worlds
 * with rising worker catalogues, scene names of their own, boot scene settings, voices, and saved
 * keys that do not collide. Most tests load a list through the fixture's List helper and walk its
 * entries; the boot, voice and key tests also boot scenes. The key test gathers what it finds in
 * one set held by the fixture, which gtest makes anew for each test.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/Datas/GameConfigs_Qv.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterVoicePlayer_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/LootItem_Qv.h"

namespace {
using engine::Resources;
using variant::WorkerData_Qv;

// The conveyor variant's shipped data, checked for what its rules rely on.
class VariantDataContent : public testsupport::ServicesTest {
protected:
    VariantDataContent() { content::RegisterAll(); }  // the skins name their models
    // Loads a list asset of type T from the lists' root. A missing list fails here and still
    // returns null, so the callers assert on the result before using it.
    template <typename T>
    static std::shared_ptr<T> List(const std::string& name) {
        auto list = Resources::Load<T>(std::string(variant::DataManager_Qv::kListRoot) + "/" + name);
        EXPECT_NE(list, nullptr) << name;
        return list;
    }
    static std::shared_ptr<variant::ListWorldData_Qv> Worlds() {
        return List<variant::ListWorldData_Qv>("Worlds");
    }
    // Every key the content forms in the store, each one once.
    void Key(const std::string& key, const std::string& from) {
        EXPECT_TRUE(keys.insert(key).second) << "the key '" << key << "' of " << from << " is formed twice";
    }
    // Keys are built by joining a prefix and an ID with '_', as in FEATURE_OWNED_ plus the ID, so
    // an underscore inside an ID could make two different pairs read the same.
    static void ExpectPlainID(const std::string& id) {
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(id.find('_'), std::string::npos) << "'" << id << "' holds a '_'";
    }
    // Filled by Key during one test; a key already in it means that two things would share one
    // saved value.
    std::set<std::string> keys;
};

TEST_F(VariantDataContent, TheSkinListHoldsOwnableSkinsWithTheirBodies) {
    const auto skins = List<variant::ListShopData_Qv>("Skins");
    ASSERT_NE(skins, nullptr);
    ASSERT_GE(skins->Datas.size(), 2u);
    EXPECT_TRUE(skins->Datas.front()->IsOwned()) << "a fresh player wears the first skin, owned";
    for (const auto& item : skins->Datas) {
        SCOPED_TRACE(item->ID);
        const auto* skin = dynamic_cast<const variant::SkinData_Qv*>(item.get());
        ASSERT_NE(skin, nullptr);
        // Each item has to point back to the very list it was loaded from, not to another copy.
        EXPECT_EQ(item->Manager.lock(), skins);
        EXPECT_TRUE(skin->ModelTemplate);
        EXPECT_GT(skin->TotalUnlockProgress, 0) << "the unlock percent divides by it";
    }
}

TEST_F(VariantDataContent, WorldsPlayTheirOwnScenesWithCataloguesThatRise) {
    const auto worlds = Worlds();
    ASSERT_NE(worlds, nullptr);
    ASSERT_GE(worlds->Datas.size(), 2u);
    // These three gather over all worlds: a scene may be used once only, while rarities and eggs
    // may be spread among the worlds.
    std::set<int> rarities;
    std::set<std::string> scenes;
    int eggs = 0;
    for (const auto& world : worlds->Datas) {
        ASSERT_NE(world, nullptr);
        SCOPED_TRACE(world->ID);
        // The world's Name is also the name of its scene, and Boot can load it only if it is
        // registered.
        EXPECT_TRUE(engine::SceneManager::IsRegistered(world->Name)) << world->Name;
        EXPECT_TRUE(scenes.insert(world->Name).second);
        ASSERT_NE(world->Workers, nullptr);
        ASSERT_NE(world->AllWorkers, nullptr);
        const auto& catalogue = world->Workers->Datas;
        ASSERT_GE(catalogue.size(), 2u);
        for (size_t i = 0; i < catalogue.size(); ++i) {
            ASSERT_NE(catalogue[i], nullptr);
            SCOPED_TRACE(catalogue[i]->ID);
            EXPECT_EQ(catalogue[i]->Index, static_cast<int>(i)) << "the rules read positions through Index";
            EXPECT_TRUE(world->AllWorkers->Has(catalogue[i]->ID));
            // The first worker has no one before it to compare with.
            if (i == 0) continue;
            // Price and income must rise strictly, so 100 followed by 100 fails.
            EXPECT_GT(catalogue[i]->Price, catalogue[i - 1]->Price);
            EXPECT_GT(catalogue[i]->Income, catalogue[i - 1]->Income);
        }
        // The wider list is walked here: it holds the catalogue's workers and also the variants
        // they refer to.
        for (const auto& worker : world->AllWorkers->Datas) {
            ASSERT_NE(worker, nullptr);
            SCOPED_TRACE(worker->ID);
            rarities.insert(static_cast<int>(worker->Rarity));
            ASSERT_NE(worker->Skin, nullptr);
            EXPECT_TRUE(worker->Skin->ModelTemplate);
            EXPECT_LE(worker->otherWorkers.size(), WorkerData_Qv::kMaxOtherWorkers);
            for (const auto& other : worker->otherWorkers) {
                ASSERT_NE(other, nullptr);
                EXPECT_TRUE(world->AllWorkers->Has(other->ID)) << "a variant is found by ID when restored";
                // A variant keeps the Index of the worker it belongs to, so a variant of catalogue
                // entry 4 also carries 4.
                EXPECT_EQ(other->Index, worker->Index) << other->ID;
            }
            if (worker->Rarity == game::Rarity::Halloween) {
                EXPECT_NE(worker->SizeRarity, variant::SizeRarity::Common)
                    << "a Halloween worker has its size";
            }
            // The checks below concern lucky eggs only.
            if (!worker->IsLuckyEgg()) continue;
            ++eggs;
            EXPECT_GT(worker->timeReady, 0.f);
            for (const auto& entry : worker->luckyWorkers) {
                ASSERT_NE(entry.luckyWorker, nullptr);
                // With a ratio of 0 an entry could not be given a share in the draw, so each must
                // be positive.
                EXPECT_GT(entry.Ratio, 0);
                EXPECT_TRUE(world->AllWorkers->Has(entry.luckyWorker->ID)) << entry.luckyWorker->ID;
            }
        }
    }
    // The set holds distinct values, so its size reaches the rarity count only if each one occurs
    // in some world.
    EXPECT_EQ(rarities.size(), size_t(variant::kRarityCount)) << "every rarity, God and Halloween included";
    EXPECT_GE(eggs, 1);
}

TEST_F(VariantDataContent, TheSceneNamesStandApartFromTheLiveGames) {
    // One side is made a std::string, so the text is compared and not the addresses of two
    // literals.
    for (const char* live : {"Boot", "LavaWorld", "JumpWorld", "RollerWorld"})
        EXPECT_NE(content::kVariantBootScene, std::string(live));
    const auto worlds = Worlds();
    ASSERT_NE(worlds, nullptr);
    for (const auto& world : worlds->Datas) {
        for (const char* live : {"Boot", "LavaWorld", "JumpWorld", "RollerWorld"})
            EXPECT_NE(world->Name, std::string(live)) << world->ID;
    }
}

// The boot scene brings the managers that the rest of the game reads, so the test goes through
// their instances and checks what each was given.
TEST_F(VariantDataContent, TheBootSceneColoursEveryRarityAndQualityAndLoadsItsSettings) {
    runtime().Boot(content::kVariantBootScene);
    const auto* app = variant::AppManager_Qv::Ins();
    ASSERT_NE(app, nullptr);
    // One colour for each rarity and each quality; a value added to either needs a colour here as
    // well.
    EXPECT_EQ(app->rarityColors.size(), size_t(variant::kRarityCount));
    EXPECT_EQ(app->qualityColors.size(), size_t(variant::kWorkerQualityCount));
    EXPECT_TRUE(app->bgSound);
    const auto* gameplay = variant::GameplayManager_Qv::Ins();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(gameplay->configs, nullptr);
    EXPECT_GT(gameplay->configs->TotalAdsToUnlockHouse, 0);
    ASSERT_NE(gameplay->configs->Audio, nullptr);
    EXPECT_TRUE(gameplay->configs->Audio->Bonk);
    EXPECT_TRUE(gameplay->player);
}

TEST_F(VariantDataContent, ThePlayerSpeaksNowAndThenInTheVoiceOfEverySkinHeMayWear) {
    runtime().Boot(content::kVariantBootScene);
    const auto* voices = variant::CharacterVoicePlayer_Qv::Ins();
    ASSERT_NE(voices, nullptr);
    // The shortest delay must be above 0 and not exceed the longest, so the range the timer draws
    // from is valid and leaves a pause.
    EXPECT_GT(voices->timer.TimeDelayMin(), 0.f);
    EXPECT_LE(voices->timer.TimeDelayMin(), voices->timer.TimeDelayMax());
    const auto skins = List<variant::ListShopData_Qv>("Skins");
    ASSERT_NE(skins, nullptr);
    for (const auto& item : skins->Datas) {
        // This cast is unchecked and relies on the list holding only variant skins, which the skin
        // list test proves with a dynamic cast.
        const auto& skin = static_cast<const variant::SkinData_Qv&>(*item);
        // The voice belongs to the model's component, so a body is made from each skin's template
        // to read it.
        engine::GameObject* body = engine::Instantiate(skin.ModelTemplate);
        ASSERT_NE(body, nullptr) << skin.ID;
        const auto* model = body->GetComponent<variant::CharacterModel_Qv>();
        ASSERT_NE(model, nullptr) << skin.ID;
        ASSERT_TRUE(model->VoiceSound) << skin.ID;
        EXPECT_GT(model->VoiceSound->length(), 0.f);
    }
}

TEST_F(VariantDataContent, EverySavedKeyTheContentFormsIsDistinct) {
    // The managers' fixed keys are written out by hand; a new one has to be added here to be
    // compared with the rest.
    for (const char* key :
         {"selected_world_id", "play_time", "win_count", "saved_count", "speed_values", "fov_seting",
          "sensitive_seting", "is_tps", "is_selected_view", "cutscene_played", "unlock_watch_count"}) {
        Key(key, "the managers");
    }
    const auto skins = List<variant::ListShopData_Qv>("Skins");
    ASSERT_NE(skins, nullptr);
    ExpectPlainID(skins->ID);
    Key(skins->usingKey(), skins->ID);
    for (const auto& item : skins->Datas) {
        ExpectPlainID(item->ID);
        // The two prefixes are spelled out here, so they must be changed along with the code that
        // stores these flags.
        Key("FEATURE_OWNED_" + item->ID, item->ID);
        Key("FEATURE_UNLOCKED_" + item->ID, item->ID);
        Key(item->newKey(), item->ID);
        Key(static_cast<const variant::SkinData_Qv&>(*item).progressKey(), item->ID);
    }
    const auto worlds = Worlds();
    ASSERT_NE(worlds, nullptr);
    for (const auto& world : worlds->Datas) {
        ExpectPlainID(world->ID);
        Key(world->MoneyKey(), world->ID);
        Key(world->MoneyEarnKey(), world->ID);
        // The set spans all worlds, so a worker ID used in two of them is caught as well as one
        // repeated within a list.
        for (const auto& worker : world->AllWorkers->Datas) {
            ExpectPlainID(worker->ID);
            Key(worker->bought_count_key(), worker->ID);  // also catches a worker ID used twice
        }
        // Chest keys exist only on the objects in a scene, so each world is booted in turn and its
        // chests are read before the next boot replaces them.
        runtime().Boot(world->Name);
        // Inactive chests are included, since the loot may be switched off when the scene starts.
        const auto chests = engine::FindObjectsOfType<variant::LootItem_Qv>(true);
        EXPECT_FALSE(chests.empty()) << world->Name;
        for (const auto* loot : chests) {
            EXPECT_FALSE(loot->collectKey().empty()) << loot->name() << " of " << world->Name;
            Key(loot->collectKey(), world->Name);  // a chest's ID used again anywhere
        }
    }
}

}  // namespace
