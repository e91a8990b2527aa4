/*
 * Checks a shop card that sells a pet for watched videos and shows the one action its state
 * allows. The fixture builds the card by hand, with buttons, texts and bonus lines, and makes an
 * epic pet that costs three videos. A test sets the pet's flags or the saved video counter, calls
 * Fill to draw the card, presses a button and compares Shown with the expected buttons. Rewards
 * arrive within the press itself, so these tests do not step time after it.
 */
#include "variant/Scripts/GUI/ShopItem_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/GUI/ObjectSetup_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/VariantPetSupport.h"

namespace {
using content::CreateChild;
using engine::GameObject;
using game::Rarity;
using variant::ObjectSetup_Qv;
using variant::ShopItem_Qv;

// Differs from the white given to the other rarities, so a lookup with the wrong index shows.
constexpr engine::Color kEpicColour{0.7f, 0.35f, 1.f};

ObjectSetup_Qv& MakeLine(GameObject& card, const char* name) {
    GameObject& go = CreateChild(card, name);
    auto& line = go.AddComponent<ObjectSetup_Qv>();
    // The line keeps pointers to its two texts, which live on child objects of their own.
    line.objectText = &CreateChild(go, "Value").AddComponent<engine::Text>();
    line.rarityText = &CreateChild(go, "Rarity").AddComponent<engine::Text>();
    return line;
}

// A pet card on a world with one worker of each rarity; every rewarded video pays, and its placement is
// kept.
class ShopItem : public variantpets::VariantPetTest {
protected:
    ShopItem() {
        content::RegisterAll();
        ads = &AddAdManager();
        ads->IsCheating = true;
        data = &Add<variant::DataManager_Qv>("DataManager");
        auto& app = Add<variant::AppManager_Qv>("AppManager");
        // Disabled so that the manager does not run its own updates during the tests.
        app.SetEnabled(false);  // its colours and notices only
        // The table is indexed by rarity. It is filled whole, so every index below 8 can be read.
        app.rarityColors.assign(8, engine::Color::white);
        app.rarityColors[static_cast<size_t>(Rarity::Epic)] = kEpicColour;

        GameObject& go = GameObject::Create("PetCard");
        card = &go.AddComponent<ShopItem_Qv>();
        card->avatarImage = &CreateChild(go, "Avatar").AddComponent<engine::Image>();
        card->bgImage = &go.AddComponent<engine::Image>();
        card->watchButton = &CreateChild(go, "Watch").AddComponent<engine::Button>();
        card->equipButton = &CreateChild(go, "Equip").AddComponent<engine::Button>();
        card->usingGroup = &CreateChild(go, "Using").AddComponent<engine::Button>();
        card->UnlockGroup = &CreateChild(go, "Unlock").AddComponent<engine::Button>();
        card->coin = &MakeLine(go, "Coin");
        card->speed = &MakeLine(go, "Speed");
        card->watchText = &CreateChild(card->watchButton->gameObject(), "Text").AddComponent<engine::Text>();
        card->RarityText = &CreateChild(go, "RarityText").AddComponent<engine::Text>();
        // Comes after all the parts are assigned: a button missing at this frame would not be
        // wired, and Press on it would do nothing.
        StepFrame();  // the card wires its buttons
        pet = MakePet("bat", Rarity::Epic, 3);
    }
    // Changes made directly to the pet are not expected to reach the card until it is filled
    // again.
    void Fill() { card->SetData(pet, 0); }
    // Which of unlock, watch, equip and in-use are shown.
    std::vector<bool> Shown() const {
        // The order of this list is the order of every expected vector below.
        std::vector<bool> shown;
        for (const auto* button : {card->UnlockGroup.get(), card->watchButton.get(), card->equipButton.get(),
                                   card->usingGroup.get()})
            shown.push_back(button->gameObject().activeSelf());
        return shown;
    }
    // Writes the saved counter that the data manager's WatchCount reads, as if earlier videos had
    // been banked.
    void SetWatched(int count) { engine::PlayerPrefs::SetInt("unlock_watch_count", count); }

    publisher::AdManager* ads = nullptr;
    variant::DataManager_Qv* data = nullptr;
    ShopItem_Qv* card = nullptr;
    std::shared_ptr<variant::PetData_Qv> pet;
    std::vector<std::string> placements;
    // Declared after the list it fills, so the list exists before the handler can run.
    engine::Subscription onCallShowAds = publisher::AdManager::OnCallShowAds.Subscribe(
        [this](const std::string&, const std::string& placement, bool) { placements.push_back(placement); });
};

TEST_F(ShopItem, ShowsThePetItsBonusesAndItsRarity) {
    pet->Avatar = engine::Sprite::Named("bat_avatar");
    pet->bgSprite = engine::Sprite::Named("bg_epic");
    // One bonus of 15 and one of zero: the first gives a line reading "+ 15%", the second hides
    // its line altogether.
    pet->boosterCoin = 15;
    pet->boosterSpeed = 0;
    Fill();
    EXPECT_EQ(card->avatarImage->sprite.name(), "bat_avatar");
    EXPECT_EQ(card->bgImage->sprite.name(), "bg_epic");
    EXPECT_EQ(card->RarityText->text, "Epic");
    EXPECT_EQ(card->RarityText->color, kEpicColour);
    EXPECT_TRUE(card->coin->gameObject().activeSelf());
    EXPECT_EQ(card->coin->objectText->text, "+ 15%");
    EXPECT_EQ(card->coin->rarityText->text, "Epic");
    EXPECT_EQ(card->coin->rarityText->color, kEpicColour);
    EXPECT_FALSE(card->speed->gameObject().activeSelf()) << "no speed bonus";
}

TEST_F(ShopItem, StaysLockedUntilAWorkerOfItsRarityIsBoughtAndSaysWhy) {
    // Capturing starts before the press, because the notice is read from the log.
    testsupport::LogCapture log;
    Fill();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    card->UnlockGroup->Press();
    EXPECT_TRUE(log.Contains("Unlocks when you get your first Epic worker"));
    BuyWorkerOf(Rarity::Epic);
    // The card was drawn before the purchase, so it is filled again to pick up the new state.
    Fill();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(pet->IsHasWorker());
}

// With the has-worker flag set: what the owned, unlocked and in-use flags show.
struct StateCase {
    const char* name;
    // The last name ends in an underscore because the plain word is a C++ keyword.
    bool owned, unlocked, using_;
    std::vector<bool> shown;  // unlock, watch, equip, in use
};
class ShopItemStates : public ShopItem, public testing::WithParamInterface<StateCase> {};

TEST_P(ShopItemStates, ShowTheActionsTheFlagsAllow) {
    const StateCase& c = GetParam();
    // With this flag set the unlock button is out of play, so the other three flags alone decide
    // what is shown.
    pet->SetIsHasWorker(true);
    pet->DefaultUnlocked = c.unlocked;
    pet->DefaultOwned = c.owned;
    pet->SetIsUsing(c.using_);
    Fill();
    EXPECT_EQ(Shown(), c.shown);
}

std::string StateName(const testing::TestParamInfo<StateCase>& info) { return info.param.name; }
// Each row sets one flag more than the row before, and the furthest state reached wins: an owned
// pet in use shows its mark and no longer the equip button.
INSTANTIATE_TEST_SUITE_P(
    Flags, ShopItemStates,
    testing::Values(StateCase{"LockedShowsNothing", false, false, false, {false, false, false, false}},
                    StateCase{"UnlockedIsBoughtWithVideos", false, true, false, {false, true, false, false}},
                    StateCase{"OwnedCanBeEquipped", true, true, false, {false, false, true, false}},
                    StateCase{"InUseShowsItsMark", true, true, true, {false, false, false, true}}),
    StateName);

TEST_F(ShopItem, EachPressPlaysOneVideoUntilTheCounterReachesThePrice) {
    pet->SetIsHasWorker(true);
    // One of the three videos is already banked, so two presses are needed.
    SetWatched(1);
    Fill();
    EXPECT_EQ(card->watchText->text, "1/3 ");
    card->watchButton->Press();
    EXPECT_FALSE(pet->IsOwned());
    EXPECT_EQ(card->watchText->text, "2/3 ") << "the counter's event redraws the text";
    card->watchButton->Press();
    // The second press brings the counter to 3, which buys the pet; the price is taken off,
    // leaving 3 - 3 = 0.
    EXPECT_TRUE(pet->IsOwned());
    EXPECT_EQ(data->WatchCount(), 0);
    // Two entries, one for each press: reaching the price does not start a further video.
    EXPECT_EQ(placements, (std::vector<std::string>{"Shop_Buy_bat", "Shop_Buy_bat"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(ShopItem, BankedVideosOwnThePetAtOnce) {
    pet->SetIsHasWorker(true);
    // Five banked videos exceed the price of three, so the press pays from the counter without
    // playing an ad and leaves 5 - 3 = 2.
    SetWatched(5);
    Fill();
    card->watchButton->Press();
    EXPECT_TRUE(pet->IsOwned());
    EXPECT_EQ(data->WatchCount(), 2);
    EXPECT_TRUE(placements.empty());
}

TEST_F(ShopItem, TheInUseMarkTakesThePetOutOfUseAndEquipDoesNothing) {
    // Added before the pet is used, so that events from here on are recorded.
    AddAnalytics();
    pet->SetIsHasWorker(true);
    pet->DefaultOwned = true;
    pet->Use();
    Fill();
    card->usingGroup->Press();
    EXPECT_FALSE(pet->IsUsing());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    card->equipButton->Press();
    EXPECT_FALSE(pet->IsUsing());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    // Comparing the whole list shows that taking the pet out of use sent the one event, and that
    // neither Use nor the equip press sent another.
    EXPECT_EQ(SentEvents("pet_select"), std::vector<std::string>{"pet_id_unequip=bat "});
}

}  // namespace
