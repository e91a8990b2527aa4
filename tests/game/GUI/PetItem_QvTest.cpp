/*
 * Checks a pet's row in the list: which controls it shows, how it words the bonus, and what
 * buying, equipping and unequipping do to the saved state and to two separate labels. Tests build
 * a catalogue, put its pets into a state, bind one with SetData and then call the click handlers
 * directly. The row, the labels and the catalogue share the world made by the fixture, so a
 * purchase can be followed from the money to the equipped pets and the label texts.
 */
#include "game/GUI/PetItem_Qv.h"

#include <string>

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GUI/PetBonusUI_Qv.h"
#include "game/GUI/PetCountText_Qv.h"
#include "tests/game/Gameplay/Pet/PetTestSupport.h"

namespace {
using engine::GameObject;
using game::PetItem_Qv;

// A row with every state element as its own object, and the two labels, over a world with 50 money.
class PetRow : public pettest::PetTest {
protected:
    PetRow() {
        world = MakeWorld("lava");
        AddLoader(world);
        GameObject& root = GameObject::Create("Row");
        row = &root.AddComponent<PetItem_Qv>();
        const auto button = [&root](const char* name) {
            return engine::Ref<engine::Button>(
                &content::CreateChild(root, name).AddComponent<engine::Button>());
        };
        row->buyButton = button("Buy");
        row->getButton = button("Get");
        row->adsButton = button("Ads");
        row->equipButton = button("Equip");
        row->unequipButton = button("Unequip");
        row->lockGroup = &content::CreateChild(root, "Lock");
        row->usingGroup = &content::CreateChild(root, "Using");
        row->bonusText = &content::CreateChild(root, "Bonus").AddComponent<engine::Text>();
        row->avatarImage = &content::CreateChild(root, "Avatar").AddComponent<engine::Image>();
        count = &GameObject::Create("Count").AddComponent<engine::Text>();
        bonus = &GameObject::Create("BonusSum").AddComponent<engine::Text>();
        // Both labels get their Text before the first frame is stepped, because they start in that
        // frame and write to it.
        GameObject::Create("CountLabel").AddComponent<game::PetCountText_Qv>().text = count;
        GameObject::Create("BonusLabel").AddComponent<game::PetBonusUI_Qv>().text = bonus;
    }
    // Which elements show, in the order buy, get, ads, equip, unequip, lock, using ("-" for hidden).
    std::string Shown() const {
        std::string out;
        for (const GameObject* go :
             {&row->buyButton->gameObject(), &row->getButton->gameObject(), &row->adsButton->gameObject(),
              &row->equipButton->gameObject(), &row->unequipButton->gameObject(), row->lockGroup.get(),
              row->usingGroup.get()}) {
            // Two letters are needed to tell "Un" for Unequip from "Us" for Using. Each entry is
            // followed by a space, so the expected strings end with one as well.
            out += go->activeSelf() ? go->name().substr(0, 2) : std::string("-");
            out += ' ';
        }
        return out;
    }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
    // These point at components owned by the game objects created above; the fixture only borrows
    // them and never deletes them.
    PetItem_Qv* row = nullptr;
    engine::Text* count = nullptr;
    engine::Text* bonus = nullptr;
};

struct StateCase {
    const char* name;
    bool owned, unlocked, adsOnly, equipped;
    const char* shown;
};
class PetRowState : public PetRow, public testing::WithParamInterface<StateCase> {};

TEST_P(PetRowState, ShowsTheActionsItsSavedStateAllows) {
    const StateCase& c = GetParam();
    auto pets = MakeCatalogue({0.1f, 0.2f});
    auto pet = pets->Datas[1];
    pet->MustWatchAds = c.adsOnly;
    if (c.owned) OwnQuietly(*pet);
    if (c.unlocked) pet->Unlock();
    // Writes the saved flag of the second pet, whose id is p1, straight to the preferences. The
    // row has to pick it up in SetData, so all state is prepared before that call.
    if (c.equipped) engine::PlayerPrefs::SetInt("pet_using_p1", 1);
    row->SetData(pet, 1);
    EXPECT_EQ(Shown(), c.shown);
}
// Ownership is decided first: the equipped pet is ad-only too, yet shows Unequip and not Ads. For
// a pet not owned, the ad flag then outweighs the lock, so an ad-only pet shows the ad button
// whether or not it is unlocked.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetRowState,
    testing::Values(StateCase{"UnlockedForSale", false, true, false, false, "Bu Ge - - - - - "},
                    StateCase{"LockedShowsOnlyTheLock", false, false, false, false, "- - - - - Lo - "},
                    StateCase{"AdOnlyLocked", false, false, true, false, "- - Ad - - - - "},
                    StateCase{"AdOnlyUnlocked", false, true, true, false, "- - Ad - - - - "},
                    StateCase{"OwnedNotEquipped", true, true, false, false, "- - - Eq - - - "},
                    StateCase{"OwnedAndEquipped", true, true, true, true, "- - - - Un - Us "}),
    [](const auto& test) { return std::string(test.param.name); });

struct BonusCase {
    float bonus;
    const char* text;
};
class PetRowBonus : public PetRow, public testing::WithParamInterface<BonusCase> {};

TEST_P(PetRowBonus, ShowsTheBonusAsAWholePercentHalvesToEven) {
    auto pets = MakeCatalogue({GetParam().bonus});
    row->SetData(pets->Datas[0], 0);
    EXPECT_EQ(row->bonusText->text, GetParam().text);
}
// 0.125 and 0.375 are exact in binary, so they give true halves, 12.5 and 37.5. Rounding halves up
// would turn the first into 13, while both ways give 38 for the second. Zero keeps its plus sign.
INSTANTIATE_TEST_SUITE_P(Cases, PetRowBonus,
                         testing::Values(BonusCase{0.25f, "+25%"}, BonusCase{0.125f, "+12%"},
                                         BonusCase{0.375f, "+38%"}, BonusCase{0.f, "+0%"}));

TEST_F(PetRow, BuyingABetterPetReplacesTheWeakestAndTheLabelsFollow) {
    auto pets = MakeCatalogue({0.1f, 0.25f, 0.05f, 0.5f}, 2);
    for (int i : {0, 1, 2}) OwnQuietly(*pets->Datas[static_cast<size_t>(i)]);
    // The two slots go to the best of the owned 0.1, 0.25 and 0.05, which makes 0.25 + 0.1 = 35%.
    pets->EquipBest();
    StepFrame();  // the labels start
    EXPECT_EQ(count->text, "2/2");
    EXPECT_EQ(bonus->text, "+35%");

    pets->Datas[3]->Unlock();
    world->SetMoney(foundation::BigNumber(50.0));
    row->SetData(pets->Datas[3], 3);
    // No frame is stepped after this click, so the equipped set, both labels and the row itself
    // must be up to date when the call returns.
    row->ClickBuy();

    EXPECT_TRUE(pets->Datas[3]->IsOwned());
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 40.0);
    // The new 0.5 takes the slot of the 0.1, so the sum becomes 0.25 + 0.5 = 75% while the count
    // stays at 2/2.
    EXPECT_EQ(Equipped(*pets), (std::vector<std::string>{"p1", "p3"}));
    EXPECT_EQ(count->text, "2/2");
    EXPECT_EQ(bonus->text, "+75%");
    EXPECT_EQ(Shown(), "- - - - Un - Us ");
}

TEST_F(PetRow, BuyingWithoutTheMoneyChangesNothing) {
    auto pets = MakeCatalogue({0.1f});
    world->SetMoney(foundation::BigNumber(5.0));
    row->SetData(pets->Datas[0], 0);
    // The handler is called directly, so the test does not depend on which buttons the row shows.
    row->ClickBuy();
    EXPECT_FALSE(pets->Datas[0]->IsOwned());
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 5.0);
    EXPECT_EQ(game::AppManagerBrk_Qv::Ins()->LastNotice(), "NOT ENOUGH MONEY!");
}

TEST_F(PetRow, EquipBeyondTheMaximumSaysFullSlotAndUnequipFrees) {
    // The second argument is the number of pets that can be equipped at once; with one slot, the
    // first pet alone fills it.
    auto pets = MakeCatalogue({0.1f, 0.2f}, 1);
    OwnQuietly(*pets->Datas[0]);
    OwnQuietly(*pets->Datas[1]);
    pets->Datas[0]->SetIsUsing(true);
    row->SetData(pets->Datas[1], 1);
    row->ClickEquip();
    EXPECT_EQ(game::AppManagerBrk_Qv::Ins()->LastNotice(), "Full slot!");
    EXPECT_FALSE(pets->Datas[1]->IsUsing());
    pets->Datas[0]->SetIsUsing(false);
    // The row is not bound again after the slot is freed, so the click must check the free slots
    // at that moment and not remember them from SetData.
    row->ClickEquip();
    EXPECT_TRUE(pets->Datas[1]->IsUsing());
    row->ClickUnequip();
    EXPECT_FALSE(pets->Datas[1]->IsUsing());
}

TEST_F(PetRow, ACustomMaterialReplacesTheAvatarOnlyForItsPet) {
    auto pets = MakeCatalogue({0.1f, 0.2f});
    pets->Datas[0]->CustomAvatar = engine::Material::Create("glow");
    pets->Datas[1]->Avatar = engine::Sprite::Named("puppy");
    // A marker sprite: it is still there after the first SetData only if the pet with a material
    // leaves the sprite alone.
    row->avatarImage->sprite = engine::Sprite::Named("frame");
    row->SetData(pets->Datas[0], 0);
    EXPECT_EQ(row->avatarImage->material, pets->Datas[0]->CustomAvatar);
    EXPECT_EQ(row->avatarImage->sprite, engine::Sprite::Named("frame")) << "the sprite is left as it was";
    row->SetData(pets->Datas[1], 1);  // a pooled row shows another pet
    // The material must be cleared on rebinding, or the second pet would be drawn with the glow of
    // the first.
    EXPECT_EQ(row->avatarImage->material, nullptr);
    EXPECT_EQ(row->avatarImage->sprite, engine::Sprite::Named("puppy"));
}

}  // namespace
