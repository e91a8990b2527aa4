/*
 * Runs pets and their list against the preferences store, then loads pets from JSON. The store
 * tests go through the pet's own calls and read the raw keys back, so they also fix the key names
 * a saved game depends on. Buying a worker, checking for unlocks and owning a pet are separate
 * steps, and the tests order them to show which one changes what. The asset test writes its
 * content first and covers both a refused and an accepted file.
 */
#include "variant/Scripts/Datas/PetData_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ResourceError.h"
#include "support/ContentTest.h"
#include "variant/Scripts/Datas/ListPetData_Qv.h"
#include "variant/Scripts/Datas/ListSavePetData.h"
#include "variant/VariantPetSupport.h"

namespace {
using game::Rarity;
using variant::ListPetData_Qv;
using variant::PetData_Qv;

class PetData : public variantpets::VariantPetTest {};

TEST_F(PetData, StaysLockedUntilAWorkerOfItsRarityIsBoughtThenKeepsTheFlag) {
    const auto pet = MakePet("bat", Rarity::Epic);
    BuyWorkerOf(Rarity::Rare);
    pet->CheckPetUnlocks();
    EXPECT_FALSE(pet->IsHasWorker()) << "another rarity's worker";
    BuyWorkerOf(Rarity::Epic);
    EXPECT_FALSE(pet->IsHasWorker()) << "only a check sets the flag";
    pet->CheckPetUnlocks();
    EXPECT_TRUE(pet->IsHasWorker());
    // Epic has the value 2, so this takes the Epic purchase back. The next check finds no worker
    // to unlock the pet and must still leave the saved flag at 1.
    engine::PlayerPrefs::SetInt("worker_bought_count_r2", 0);
    pet->CheckPetUnlocks();
    EXPECT_TRUE(pet->IsHasWorker()) << "the flag is never cleared";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HAS_WORKER_bat", 0), 1);
}

TEST_F(PetData, TheInUseFlagLivesInTheStore) {
    const auto pet = MakePet("bat");
    EXPECT_FALSE(pet->IsUsing());
    pet->Use();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("USING_bat", 0), 1);
    pet->Unuse();
    EXPECT_FALSE(pet->IsUsing());
}

TEST_F(PetData, TheListKeepsThePetInUseAndItsOwnedPets) {
    auto list = std::make_shared<ListPetData_Qv>();
    list->ID = "pets";
    for (const char* id : {"cat", "bat", "owl"}) list->Datas.push_back(MakePet(id));
    // Leaves owl as the one locked pet, so LockedSkin() below has to pass over cat and bat to
    // reach it.
    list->Datas[2]->DefaultUnlocked = false;
    EXPECT_EQ(list->Using()->ID, "cat") << "the first until one is chosen";
    std::vector<std::string> raised;
    auto sub = ListPetData_Qv::OnChangeUsing.Subscribe(
        [&](const std::string& listID, PetData_Qv& pet) { raised.push_back(listID + ":" + pet.ID); });
    list->Use(*list->Datas[1]);
    EXPECT_EQ(raised, std::vector<std::string>{"pets:bat"});
    EXPECT_EQ(engine::PlayerPrefs::GetString("using_pet_pets", ""), "bat");
    EXPECT_EQ(list->Using()->ID, "bat");
    // Any ID can be stored, even one no pet carries. Using() then falls back to the first entry,
    // cat, instead of returning nothing.
    list->SetUsingID("gone");
    EXPECT_EQ(list->Using()->ID, "cat") << "an ID no pet has";
    EXPECT_EQ(list->LockedSkin()->ID, "owl");
    // Unlocked and owned are different states: cat is unlocked too, yet only bat is listed as
    // owned after this.
    list->Datas[1]->Own("");
    ASSERT_EQ(list->OwnedSkins().size(), 1u);
    EXPECT_EQ(list->OwnedSkins().front()->ID, "bat");
    const variant::ListSavePetData saved(list->OwnedSkins());
    ASSERT_EQ(saved.AllPets.size(), 1u);
    EXPECT_EQ(saved.AllPets.front().DataId, "bat");
}

class PetDataAsset : public testsupport::ContentTest {};

TEST_F(PetDataAsset, ARarityPastTheEnumerationIsRefusedNamingTheField) {
    // Rarities run from 0 to 7, so 8 is the first value past the end.
    Write("Pets/Ghost", R"({"ID": "ghost", "Rarity": 8, "AdsTotal": 2})");
    try {
        engine::Resources::Load<PetData_Qv>("Pets/Ghost");
        // ADD_FAILURE records the failure without leaving the test, so the valid file below is
        // still checked.
        ADD_FAILURE() << "rarity 8 was taken";
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Pets/Ghost.json: field 'Rarity' is out of range"),
                  std::string::npos)
            << e.what();
    }
    Write("Pets/Bat",
          R"({"ID": "bat", "Rarity": 2, "AdsTotal": 3, "boosterCoin": 15, "bgSprite": "bg_epic"})");
    const auto bat = engine::Resources::Load<PetData_Qv>("Pets/Bat");
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->Rarity, Rarity::Epic);
    EXPECT_EQ(bat->boosterCoin, 15);
    EXPECT_EQ(bat->bgSprite.name(), "bg_epic");
}

}  // namespace
