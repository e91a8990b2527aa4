/*
 * Boots the real boot scene, runs it for simulated seconds and checks the services, the managers,
 * the world load, the player and the noting of broken data files. Content has to be registered
 * before Boot, which the base fixture's constructor does, and the selected world is stored in the
 * preferences before Boot too. Results are read from singletons, the active scene's name and the
 * events file. The broken-file tests run on a damaged copy of the resources.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/Builders/Boosters.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/ServicesTest.h"

namespace {

class BootScene : public testsupport::ServicesTest {
protected:
    BootScene() { content::RegisterAll(); }
};

TEST_F(BootScene, BootsThePublisherServicesForTheWholeRun) {
    runtime().Boot(content::kBootScene);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Boot");
    ASSERT_NE(engine::GameObject::Find("Publisher"), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Publisher")->isPersistent());
    StepSeconds(10.0);
    EXPECT_FALSE(ReadLines("events.jsonl").empty()) << "the analytics events reach the events file";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(BootScene, TheGameplayManagerHoldsTheShieldBooster) {
    runtime().Boot(content::kBootScene);
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(gameplay->boosterShield, nullptr);
    // Shared pointers compare by address, so the manager has to hold the very object ShieldBooster
    // returns, not an equal copy.
    EXPECT_EQ(gameplay->boosterShield,
              std::static_pointer_cast<game::BoosterBrk_Qv>(content::ShieldBooster()));
}

TEST_F(BootScene, LoadsTheSelectedWorldSceneBehindTheLoadingScreenThenPlays) {
    engine::PlayerPrefs::SetString("selected_world_id", "roller");
    runtime().Boot(content::kBootScene);
    // The checks follow one timeline: at 1 s the world is not active yet, at 3 s it is but the app
    // manager is still not initialized, and at 15 s it is.
    StepSeconds(1.0);
    EXPECT_NE(engine::SceneManager::GetActiveSceneName(), "RollerWorld") << "behind the loading screen";
    StepSeconds(2.0);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "RollerWorld");
    ASSERT_NE(game::WorldLoaderBrk_Qv::Ins(), nullptr) << "the managers outlive the boot scene";
    EXPECT_TRUE(game::WorldLoaderBrk_Qv::Ins()->IsInitialized);
    ASSERT_NE(game::AppManagerBrk_Qv::Ins(), nullptr);
    EXPECT_FALSE(game::AppManagerBrk_Qv::Ins()->IsInitialized()) << "the loading screen still shows";
    StepSeconds(12.0);
    EXPECT_TRUE(game::AppManagerBrk_Qv::Ins()->IsInitialized());
    // Looks at the last entry only, so an event written after the load completes would fail this.
    EXPECT_EQ(ReadLines("events.jsonl", "event").back()["name"], "complete_load");
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(BootScene, ThePlayerOutlivesTheBootSceneParkedWhileTheWorldLoadsThenWearsItsSkinAndTheWorldsSkates) {
    engine::PlayerPrefs::SetString("selected_world_id", "roller");
    runtime().Boot(content::kBootScene);
    // Kept across the scene change and compared with Ins() later, which tells a surviving player
    // from a newly created one.
    game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->gameObject().isPersistent());
    StepSeconds(1.0);
    EXPECT_FALSE(player->IsActivated) << "parked while the world loads";
    EXPECT_GT(player->GetPosition().y, 9000.f);
    StepSeconds(2.0);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "RollerWorld");
    ASSERT_EQ(game::PlayerBrk_Qv::Ins(), player) << "the same player in the new world";
    EXPECT_TRUE(player->IsActivated);
    ASSERT_TRUE(player->Graphic()->Model);
    EXPECT_TRUE(player->Graphic()->currentRollerSkate) << "the roller world puts the worn skates on";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// A shipped data file broken the way a bad edit breaks it: a number beyond a double at its start.
class BootWithBrokenAsset : public BootScene, public testing::WithParamInterface<const char*> {
protected:
    // The shipped root is stored before SetRoot replaces it, and the destructor puts it back;
    // otherwise later tests in the same process would load from the damaged copy.
    BootWithBrokenAsset() : shipped(engine::Resources::Root()) {
        const auto copy = temp().path() / "resources";
        std::filesystem::copy(shipped, copy, std::filesystem::copy_options::recursive);
        const auto file = copy / (std::string(GetParam()) + ".json");
        std::ifstream in(file);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.insert(text.find('{') + 1, "\"overflow\": 1e400, ");
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before the root is switched.
        std::ofstream(file, std::ios::trunc) << text;
        engine::Resources::SetRoot(copy);
    }
    ~BootWithBrokenAsset() override { engine::Resources::SetRoot(shipped); }

private:
    std::filesystem::path shipped;
};

TEST_P(BootWithBrokenAsset, IsNotedForTheProgramToStopOnWhereverItIsLoaded) {
    // Loaded by a template at boot, by the data manager's list loads or by a world's scene: each is noted
    // the same way (the program stops the launch on it and exits 1), whatever its loader did next.
    try {
        runtime().Boot(content::kBootScene);
        // Stops at the first noted file, or after 5 s. If Boot throws, this is skipped and the
        // checks below still apply.
        StepUntil([] { return engine::Resources::Broken() != nullptr; }, 5.0);
    } catch (const engine::ResourceError&) {
        // a template's builder lets it out of the frame
    }
    ASSERT_NE(engine::Resources::Broken(), nullptr) << "the launch went on with a broken " << GetParam();
    const std::string& broken = *engine::Resources::Broken();
    EXPECT_NE(broken.find(std::string(GetParam()) + ".json"), std::string::npos) << broken;
    EXPECT_NE(broken.find("line 1"), std::string::npos) << broken;
}

// Paths are relative to the resource root and lack the extension, which the fixture adds. They
// contain slashes, which test names may not, so the default numbering is used.
INSTANTIATE_TEST_SUITE_P(Files, BootWithBrokenAsset,
                         testing::Values("Datas/Worlds/Lava", "Datas/_List/Worlds", "Datas/Stats/Speed",
                                         "Datas/Strength/Lava"));

}  // namespace
