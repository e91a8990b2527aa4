/*
 * Covers equipping, owning and unlocking pets through a catalogue made in code. Ownership and use
 * are saved as player prefs, so a test can prepare a state by writing a pref or by calling the
 * pet's own methods, which also raise events and re-equip. The catalogue's maximum limits how many
 * pets are in use at once, and its order settles ties.
 */
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "tests/game/Gameplay/Pet/PetTestSupport.h"

namespace {

class PetData : public pettest::PetTest {};

TEST_F(PetData, EquipBestTakesTheHighestBonusesTiesInCatalogueOrder) {
    auto pets = MakeCatalogue({0.1f, 0.3f, 0.3f, 0.2f});
    for (const auto& pet : pets->Datas) OwnQuietly(*pet);
    // The weakest pet starts out equipped, so the result is right only if EquipBest also takes
    // pets off.
    pets->Datas[0]->SetIsUsing(true);
    int changes = 0;
    // Subscribed after p0 was equipped above, so that change is not part of the count.
    auto counting =
        game::PetDataVzd_Qv::OnChangeUsing.Subscribe([&](const std::string&, bool) { ++changes; });

    pets->EquipBest();

    EXPECT_EQ(Equipped(*pets), (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_EQ(changes, 4 + 3) << "every owned pet is unequipped, then the best are equipped";
    // The sum of the three equipped bonuses: 0.3 + 0.3 + 0.2.
    EXPECT_FLOAT_EQ(pets->GetBonus(), 0.8f);
}

TEST_F(PetData, EquipBestLeavesPetsNotOwnedAlone) {
    auto pets = MakeCatalogue({0.5f, 0.9f, 0.1f});
    OwnQuietly(*pets->Datas[0]);
    OwnQuietly(*pets->Datas[2]);
    pets->EquipBest();
    // p1 has the highest bonus but is not owned. Its place goes to p2, and the third slot stays
    // empty.
    EXPECT_EQ(Equipped(*pets), (std::vector<std::string>{"p0", "p2"}));
}

TEST_F(PetData, EquippingBeyondTheMaximumSaysFullSlotAndChangesNothing) {
    auto pets = MakeCatalogue({0.1f, 0.2f, 0.3f}, 2);
    // TryEquip works here on pets that were not marked as owned: it is the slot count that stops
    // the third one.
    pets->Datas[0]->TryEquip();
    pets->Datas[1]->TryEquip();
    ASSERT_EQ(pets->UsingCount(), 2);
    pets->Datas[2]->TryEquip();
    EXPECT_EQ(game::AppManagerBrk_Qv::Ins()->LastNotice(), "Full slot!");
    EXPECT_FALSE(pets->Datas[2]->IsUsing());
    // The refusal comes before anything is saved, so no key appears, not even one holding 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("pet_using_p2"));
    EXPECT_EQ(pets->UsingCount(), 2);
}

TEST_F(PetData, OwningUnlocksTheNextPetLogsAndReequips) {
    AddAnalytics();
    auto pets = MakeCatalogue({0.1f, 0.3f, 0.2f});
    pets->Datas[0]->Own("");
    EXPECT_TRUE(pets->Datas[1]->IsUnlocked());
    EXPECT_FALSE(pets->Datas[2]->IsUnlocked());
    EXPECT_EQ(Equipped(*pets), (std::vector<std::string>{"p0"}));

    pets->Datas[2]->Own("");  // the last pet: nothing after it to unlock
    // p1 was unlocked by p0 but is not owned, so it stays out although one of the three slots is
    // free.
    EXPECT_EQ(Equipped(*pets), (std::vector<std::string>{"p0", "p2"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("pet_using_p2", 0), 1);

    const auto sent = SentEvents("own_pet");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "location= id=p0 ");
}

TEST_F(PetData, OwnPetCarriesTheWorldsStrengthLevel) {
    AddAnalytics();
    // The strength level comes with a loaded world. The test above has no loader, and its event
    // carries just the location and the id.
    AddLoader(MakeWorld("lava"));
    auto pets = MakeCatalogue({0.1f});
    pets->Datas[0]->Own("");
    const auto sent = SentEvents("own_pet");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("strength_level=level_"), std::string::npos) << sent[0];
}

}  // namespace
