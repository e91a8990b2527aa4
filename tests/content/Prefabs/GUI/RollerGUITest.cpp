/*
 * Drives the roller shop through the real game flow: the fixture boots, taps the roller card in
 * the mode menu, waits for RollerWorld and then credits money. The tests open the shop from the
 * HUD button and find its rows by data ID, so they depend on the shop list being filled once the
 * popup is open. Buying and wearing go through taps on the row buttons, after which both the
 * roller data and the visible parts of the rows are checked.
 */
#include "game/Roller/RollerGUI.h"

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Roller/RollerItem.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {
using testsupport::InputDriver;

// The real boot, playing the roller world from the mode menu, with money to spend.
class RollerShop : public testsupport::ServicesTest {
protected:
    // The waits are bounded, so a boot or load that stalls fails an expectation instead of
    // hanging. A failed EXPECT does not leave the constructor, and the steps after it still run.
    RollerShop() {
        content::RegisterAll();
        runtime().Boot(content::kBootScene);
        EXPECT_TRUE(StepUntil([] { return game::AppManagerBrk_Qv::Ins()->IsInitialized(); }, 30.0, 0.05f));
        auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        StepFrame();
        for (const auto& card : menu->listItem->usingItems) {
            if (card && card->HoldingData()->ID == "roller") InputDriver::Tap(card->playButton->gameObject());
        }
        EXPECT_TRUE(
            StepUntil([] { return engine::SceneManager::GetActiveSceneName() == "RollerWorld"; }, 5.0));
        // An active scene is not taken as proof that the player has a house yet, so the house is
        // waited for separately.
        EXPECT_TRUE(
            StepUntil([] { return game::GameplayManagerBrk_Qv::Ins()->PlayerHouse != nullptr; }, 5.0));
        StepSeconds(2.0);
        // The money goes to whichever world is current, so this has to come after the switch to
        // RollerWorld.
        game::WorldLoaderBrk_Qv::CurrentWorld()->SetMoney(foundation::BigNumber(1e6));
    }
    // Returns null when the HUD or its button is missing, so callers must check the result before
    // using it.
    game::RollerGUI* OpenShop() {
        auto* hud = engine::FindObjectOfType<game::PlayGUI_Jv>();
        EXPECT_TRUE(hud && hud->rollerButton);
        if (!hud || !hud->rollerButton) return nullptr;
        InputDriver::Tap(hud->rollerButton->gameObject());
        StepSeconds(0.5);
        return engine::FindObjectOfType<game::RollerGUI>();
    }
    static std::vector<std::string> Order(const game::RollerGUI& shop) {
        std::vector<std::string> ids;
        // An empty row becomes "?" rather than being skipped, so it shows up as a difference when
        // orders are compared.
        for (const auto& item : shop.list->usingItems) ids.push_back(item ? item->HoldingData()->ID : "?");
        return ids;
    }
    // The pointer stays owned by the shop's list; null means that no row holds this ID.
    static game::RollerItem* Item(const game::RollerGUI& shop, const std::string& id) {
        for (const auto& item : shop.list->usingItems) {
            if (item && item->HoldingData()->ID == id) return item.get();
        }
        return nullptr;
    }
    // Looks at the object's own active flag, not at its parents, and a null pointer counts as not
    // shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
};

TEST_F(RollerShop, ListsOwnedRollersFirstAtTheFirstOpeningAndKeepsThatOrder) {
    const auto rollers = game::DataManagerBrk_Qv::Ins()->Rollers;
    ASSERT_GE(rollers->Datas.size(), 3u);
    // Set on the data directly, before any shop exists, so the first listing already has to take
    // it into account.
    rollers->Datas[2]->Own("");  // the last one, owned before the first opening
    game::RollerGUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::vector<std::string> first = Order(*shop);
    // Data order 0, 1, 2 becomes 0, 2, 1, because the owned roller 2 moves ahead of the unowned 1.
    // The comparison also requires exactly three rows.
    EXPECT_EQ(first, (std::vector<std::string>{rollers->Datas[0]->ID, rollers->Datas[2]->ID,
                                               rollers->Datas[1]->ID}));
    // Roller 1 is now owned as well, so sorting again would give 0, 1, 2; staying at 0, 2, 1
    // proves that no new sort took place.
    InputDriver::Tap(Item(*shop, rollers->Datas[1]->ID)->buyButton->gameObject());
    StepFrame();
    EXPECT_EQ(Order(*shop), first) << "a roller bought while open stays in its place";
    shop->Close();
    StepSeconds(0.5);
    shop = OpenShop();
    EXPECT_EQ(Order(*shop), first) << "later openings show the first order";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(RollerShop, BuyingARollerWearsItAndOffersTheOldOneToWearAgain) {
    game::RollerGUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    game::RollerItem* basic = Item(*shop, "rollerbasic");
    game::RollerItem* turbo = Item(*shop, "rollerturbo");
    ASSERT_TRUE(basic && turbo);
    EXPECT_EQ(turbo->valueSpeedText->text, "+1.5");
    EXPECT_EQ(turbo->valueMoneyBonusText->text, "2X");
    // Before any purchase the basic roller is already the worn one, and a worn row shows no equip
    // button.
    EXPECT_TRUE(Shown(basic->usingGroup.get()));
    EXPECT_FALSE(Shown(basic->equipButton.get()));
    EXPECT_TRUE(Shown(turbo->lockedGroup.get()));

    InputDriver::Tap(turbo->buyButton->gameObject());
    StepFrame();
    EXPECT_TRUE(turbo->HoldingData()->IsOwned());
    EXPECT_TRUE(turbo->HoldingData()->IsUsing());
    EXPECT_TRUE(Shown(turbo->usingGroup.get()));
    EXPECT_FALSE(Shown(turbo->lockedGroup.get()));
    EXPECT_FALSE(Shown(basic->usingGroup.get()));
    EXPECT_TRUE(Shown(basic->equipButton.get()));

    // Wearing an owned roller again takes the equip button, not a second purchase, and hands that
    // button to the turbo row.
    InputDriver::Tap(basic->equipButton->gameObject());
    StepFrame();
    EXPECT_TRUE(basic->HoldingData()->IsUsing());
    EXPECT_TRUE(Shown(turbo->equipButton.get()));
}

}  // namespace
