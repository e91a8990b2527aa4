/*
 * Checks the collection screen, which lists a world's workers by quality tab with a portrait
 * rendered for each item. The fixture registers the content, builds the portrait studio and loads
 * a small world whose incomes, qualities and lucky flag are chosen to exercise sorting and
 * filtering. Tests open the screen through the GUI controller, click tabs and step time so that
 * the items can appear one after another. They then read the items in use, and compare the number
 * of live textures with the portraits on screen to see that old ones are released.
 */
#include "game/GUI/CollectionGUI_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Builders/SnapshotStudio.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/GUI/WorkerItem_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::WorkerQualityLava;

// The real collection template and portrait studio over a world of Gold workers a..e (b and c earn the
// same), one lucky Gold box and one Diamond worker.
class Collection : public testsupport::GameDataTest {
protected:
    Collection() {
        content::RegisterAll();
        AddAppManager();
        AddAdManager();
        content::BuildSnapshotStudio();
        engine::GameObject::Create("World").AddComponent<engine::MeshRenderer>();  // not on the portraits
        AddLoader(MakeCollectionWorld("lava", {{"a", 5.0}, {"b", 2.0}, {"c", 2.0}, {"d", 1.0}, {"e", 9.0}}));
        StepFrame();
    }
    // The world id becomes a prefix of each worker id, as in lava_a or jump_p, so a list left over
    // from another world is recognised at once.
    static std::shared_ptr<game::WorldDataBrk_Qv> MakeCollectionWorld(
        const std::string& id, const std::vector<std::pair<std::string, double>>& gold) {
        auto world = MakeWorld(id);
        // Replaces the list that came with MakeWorld, so the screen sees just the workers added
        // below.
        world->AllWorkers = std::make_shared<game::ListWorkerDataBrk_Qv>();
        auto skin = std::make_shared<game::SkinDataBrk_Qv>();
        skin->ModelTemplate = engine::Prefab::Find("Prefabs/Characters/CharacterNinja");
        auto add = [&](const std::string& wid, double income, WorkerQualityLava quality, bool lucky) {
            auto worker = MakeWorker(id + "_" + wid, 0, income);
            worker->Quality = quality;
            worker->IsLucky = lucky;
            worker->Rarity = game::RarityLava::Epic;
            worker->Skin = skin;
            world->AllWorkers->Datas.push_back(worker);
        };
        for (const auto& [wid, income] : gold) add(wid, income, WorkerQualityLava::Gold, false);
        // At 0.5 the box earns less than any other Gold worker, so it would head the list if lucky
        // ones were not left out.
        add("box", 0.5, WorkerQualityLava::Gold, true);
        add("x", 3.0, WorkerQualityLava::Diamond, false);
        return world;
    }
    game::CollectionGUI_Qv* OpenAndReveal() {
        auto* screen = HjExtension::GUI::GUIController::Ins().Open<game::CollectionGUI_Qv>();
        // One second lets the cascade finish, so the whole list is there when a test reads it.
        StepSeconds(1.0);
        return screen;
    }
    game::IndexTab_Qv& Tab(game::CollectionGUI_Qv& screen, WorkerQualityLava quality) {
        for (auto& tab : screen.tabs) {
            if (tab->quality == quality) return *tab;
        }
        // A reference cannot be null, so a missing tab ends the test with an exception.
        throw std::runtime_error("no tab");
    }
    static std::vector<std::string> Listed(const game::CollectionGUI_Qv& screen) {
        std::vector<std::string> ids;
        for (const auto& item : screen.items->usingItems) ids.push_back(item->HoldingData()->ID);
        return ids;
    }
    static int Portraits(const game::CollectionGUI_Qv& screen) {
        int n = 0;
        // An item without a texture has no portrait yet and is not counted.
        for (const auto& item : screen.items->usingItems) n += item->avatarRaw->texture ? 1 : 0;
        return n;
    }
};

TEST_F(Collection, ATabListsItsQualityCheapestFirstWithoutLuckyBoxes) {
    auto* screen = OpenAndReveal();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->tabs.size(), 10u);
    EXPECT_EQ(screen->selectingTab.get(), screen->tabs.front().get());
    EXPECT_TRUE(Listed(*screen).empty()) << "no Normal workers in this world";

    Tab(*screen, WorkerQualityLava::Gold).Click();
    StepSeconds(1.0);
    // Incomes run 1, 2, 2, 5, 9. Workers b and c tie and have to stay in the order in which the
    // world lists them.
    EXPECT_EQ(Listed(*screen), (std::vector<std::string>{"lava_d", "lava_b", "lava_c", "lava_a", "lava_e"}));
    EXPECT_FALSE(screen->tabs.front()->isSelected);
    EXPECT_TRUE(Tab(*screen, WorkerQualityLava::Gold).isSelected);
}

TEST_F(Collection, TheOwnCountDecidesBetweenIncomeAndTheLockedLook) {
    auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    // Datas keeps the order of insertion, so index 1 is b. In the sorted list b is again at index
    // 1, behind d, which was never owned and serves as the locked example.
    world->AllWorkers->Datas[1]->SetOwnCount(1);  // owned once (and maybe sold since)
    auto* screen = OpenAndReveal();
    Tab(*screen, WorkerQualityLava::Gold).Click();
    StepSeconds(1.0);
    const auto& items = screen->items->usingItems;
    ASSERT_EQ(items.size(), 5u);
    const game::WorkerItem_Qv& owned = *items[1];
    const game::WorkerItem_Qv& never = *items[0];
    EXPECT_EQ(owned.incomeText->text, "$2/s");
    EXPECT_EQ(owned.avatarRaw->color, engine::Color::white);
    EXPECT_EQ(never.incomeText->text, "?????");
    EXPECT_EQ(never.avatarRaw->color, never.lockColor);
    const auto gold =
        game::AppManagerBrk_Qv::Ins()->GetQualityColor(static_cast<int>(WorkerQualityLava::Gold));
    // The hidden income of a locked worker still wears the colour of its quality.
    EXPECT_EQ(never.incomeText->color, gold);
    EXPECT_EQ(owned.bgImage->sprite.name(), "collection_bg_epic");
}

TEST_F(Collection, PortraitsShowOnlyThePosedModelAndSwitchingTabsKeepsOnePerItem) {
    const int before = engine::Texture2D::LiveCount();
    auto* screen = OpenAndReveal();
    auto& gold = Tab(*screen, WorkerQualityLava::Gold);
    auto& diamond = Tab(*screen, WorkerQualityLava::Diamond);
    // Even rounds show the five Gold workers and odd ones the single Diamond, so the live textures
    // must go 5, 1, 5, 1. A texture kept from the previous tab would make the count too high.
    for (int i = 0; i < 6; ++i) {
        (i % 2 ? diamond : gold).Click();
        StepSeconds(0.5);
        EXPECT_EQ(engine::Texture2D::LiveCount() - before, Portraits(*screen)) << "switch " << i;
    }
    gold.Click();
    StepSeconds(0.5);
    ASSERT_EQ(Portraits(*screen), 5);
    EXPECT_EQ(engine::Texture2D::LiveCount() - before, 5);
    const auto& pixels = screen->items->usingItems.front()->avatarRaw->texture->drawnObjects();
    // Without this the loop below would pass on a portrait that drew nothing.
    ASSERT_FALSE(pixels.empty());
    // The mesh the fixture places in the world lies outside the studio's Models node, so its path
    // would fail here.
    for (const auto& drawn : pixels)
        EXPECT_NE(drawn.find("SnapshotStudio/Models/"), std::string::npos) << drawn;
    StepFrame();
    EXPECT_EQ(engine::GameObject::Find("SnapshotStudio")->transform().Find("Models")->childCount(), 0)
        << "every posed copy is gone";
}

TEST_F(Collection, ClickingTheSelectedTabKeepsTheListAndAnotherRestartsTheCascade) {
    auto* screen = OpenAndReveal();
    auto& gold = Tab(*screen, WorkerQualityLava::Gold);
    gold.Click();
    StepSeconds(1.0);
    // Kept as a bare pointer to compare identity: the second click must leave the same item in
    // place, not build an equal one.
    const auto first = screen->items->usingItems.front().get();
    gold.Click();
    StepFrame();
    EXPECT_EQ(screen->items->usingItems.size(), 5u);
    EXPECT_EQ(screen->items->usingItems.front().get(), first);
    Tab(*screen, WorkerQualityLava::Diamond).Click();
    // Read right after the click with no time stepped, so the Gold items must be gone and the
    // first Diamond item present at once.
    EXPECT_EQ(Listed(*screen), (std::vector<std::string>{"lava_x"}));
}

TEST_F(Collection, ReopeningShowsTheCurrentWorldsWorkersInFull) {
    auto* screen = OpenAndReveal();
    Tab(*screen, WorkerQualityLava::Gold).Click();
    // Short enough to close the screen while items are still being added; the rest of that cascade
    // must not reach the next opening.
    StepSeconds(0.06);
    screen->Close();  // during the cascade
    StepSeconds(1.0);
    // Swapped while the screen is closed, so the new workers can only come from the list being
    // built again on opening.
    game::WorldLoaderBrk_Qv::Ins()->currentWorld = MakeCollectionWorld("jump", {{"p", 1.0}, {"q", 4.0}});
    HjExtension::GUI::GUIController::Ins().Open<game::CollectionGUI_Qv>();
    StepSeconds(1.0);
    // The chosen tab outlives the close, unlike the very first opening, which starts on the first
    // tab.
    EXPECT_TRUE(Tab(*screen, WorkerQualityLava::Gold).isSelected);
    EXPECT_EQ(Listed(*screen), (std::vector<std::string>{"jump_p", "jump_q"}));
}

}  // namespace
