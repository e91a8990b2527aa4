/*
 * Plays the lava world from the mode menu and checks the pet window and the stands where things
 * can be obtained. The first test follows one pet all the way: the HUD button opens the window, a
 * purchase puts the pet in use, and after closing it a follower is assigned to the player's first
 * follow point. The second calls the stands builder with its own layout and looks for a stand of
 * each kind. Both rely on the fixture having left the menu for the running game.
 */
#include "game/GUI/PetGUI_Qv.h"

#include "content/Builders/Pedestals.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/Gameplay/GetPoint/GetPetPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetSkinPointBrk_Qv.h"
#include "game/Gameplay/GetPoint/GetWeaponPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetWingPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetWorkerPointBrk_Qv.h"
#include "game/Gameplay/GetPoint/SlotUnlockButton_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Gameplay/Pet/PetFollowVzd_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {
using testsupport::InputDriver;

bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// The real boot, playing the lava world from the mode menu.
class PetWindow : public testsupport::ServicesTest {
protected:
    PetWindow() {
        content::RegisterAll();
        runtime().Boot(content::kBootScene);
        EXPECT_TRUE(StepUntil([] { return game::AppManagerBrk_Qv::Ins()->IsInitialized(); }, 30.0, 0.05f));
        StepFrame();
        auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        // The menu is left by tapping the lava card as a player would, so these tests also depend
        // on that card and its button working.
        for (const auto& card : menu->listItem->usingItems) {
            if (card && card->HoldingData()->ID == "lava") InputDriver::Tap(card->playButton->gameObject());
        }
        // Gives the menu time to close and the play screen time to appear before a test looks for
        // it.
        StepSeconds(3.0);
    }
};

TEST_F(PetWindow, TheHudOpensItAndABoughtPetFollowsThePlayer) {
    auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    ASSERT_TRUE(Showing(hud));
    InputDriver::Tap(hud->transform().Find("PetButton")->gameObject());
    StepFrame();
    auto* window = engine::FindObjectOfType<game::PetGUI_Qv>();
    ASSERT_TRUE(Showing(window));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const auto& pets = game::DataManagerBrk_Qv::Ins()->Pets;
    // One entry for each pet in the data. The sizes must agree before the front entry is used
    // below.
    ASSERT_EQ(window->pets->usingItems.size(), pets->Datas.size());
    EXPECT_GE(pets->Datas.size(), 4u);
    EXPECT_EQ(pets->Max, 3);

    // The money is set directly, so the purchase does not depend on what the world has earned by
    // then.
    game::WorldLoaderBrk_Qv::CurrentWorld()->SetMoney(foundation::BigNumber(1000.0));
    // A reference to the entry itself, so the checks after the purchase look at the same one and
    // see its buy button give way to the unequip button.
    game::PetItem_Qv& first = *window->pets->usingItems.front();
    ASSERT_TRUE(Showing(first.buyButton.get()));
    InputDriver::Tap(first.buyButton->gameObject());
    StepFrame();
    EXPECT_TRUE(first.HoldingData()->IsOwned());
    // Buying also puts the pet in use at once; no second tap is made here.
    EXPECT_TRUE(first.HoldingData()->IsUsing());
    EXPECT_TRUE(Showing(first.unequipButton.get()));

    InputDriver::Tap(window->closeButtons.front()->gameObject());
    // Time stands still while the window is open, so the follower is looked for only after closing
    // it and letting the game run on.
    StepSeconds(1.0);
    const auto* follow = engine::FindObjectOfType<game::PetFollowVzd_Qv>();
    ASSERT_NE(follow, nullptr);
    // At least as many follow points as the Max of 3 checked above, so that many pets need not
    // share one.
    EXPECT_GE(follow->listTransforms.size(), 3u);
    // Asserted before indexing, and exact: one bought pet gives one follower, which takes the
    // point at index 0.
    ASSERT_EQ(follow->spawnedPets.size(), 1u);
    EXPECT_EQ(follow->spawnedPets[0]->followPoint.get(), follow->listTransforms[0].get());
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(PetWindow, TheStandsBuilderMakesAStandOfEachKindAndAVideoGateForTheLavaWorld) {
    // The layout below names lava data and the stands are added to the running game, so the test
    // first makes sure that it is in that world.
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "LavaWorld");
    content::ModeWorldLayout layout;
    layout.worldData = "Datas/Worlds/Lava";
    layout.fieldSize = {28.f, 20.f};
    content::BuildPedestals(layout);
    // One frame lets the new stands start up before their model, worker and zones are read.
    StepFrame();
    const auto* pet = engine::FindObjectOfType<game::GetPetPoint_Qv>();
    // Stands that are read further are asserted, because a null would crash the next line; for the
    // others it is enough to expect that they exist.
    ASSERT_NE(pet, nullptr);
    EXPECT_NE(pet->Model(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<game::GetSkinPointBrk_Qv>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<game::GetWeaponPoint_Qv>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<game::GetWingPoint_Qv>(), nullptr);
    const auto* worker = engine::FindObjectOfType<game::GetWorkerPointBrk_Qv>();
    ASSERT_NE(worker, nullptr);
    EXPECT_NE(worker->worker.get(), nullptr);
    EXPECT_EQ(worker->rarityZones.size(), 8u);
    EXPECT_NE(engine::FindObjectOfType<game::SlotUnlockButton_Qv>(), nullptr);
}

}  // namespace
