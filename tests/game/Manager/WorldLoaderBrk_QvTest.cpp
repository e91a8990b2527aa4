/*
 * Tests the change from one world to another: the order and times of the loader's steps, the
 * covering screen, refused loads and a load cut short. The fixture keeps loader, gameplay manager
 * and player alive across scene changes and writes each event into one list with its time and the
 * current world. Tests start a load, step time and compare that list, so order, timing and the
 * parked player are checked together.
 */
#include "game/Manager/WorldLoaderBrk_Qv.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/GUI/LoadWorldGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::WorldLoaderBrk_Qv;

// A persistent loader, gameplay manager and player, as on the boot scene, with every step the loader
// announces written down with its time.
class WorldLoader : public testsupport::GameDataTest {
protected:
    // The three objects must outlive the scene changes they are tested with. Without
    // DontDestroyOnLoad a load would destroy them, and the references held here would dangle.
    WorldLoader()
        : loader(AddLoader()),
          gameplay(Add<game::GameplayManagerBrk_Qv>("GameplayManager")),
          player(Add<game::PlayerBrk_Qv>("Player")) {
        engine::DontDestroyOnLoad(loader.gameObject());
        engine::DontDestroyOnLoad(gameplay.gameObject());
        engine::DontDestroyOnLoad(player.gameObject());
        // Set by hand so that parking shows up as a change to false and the release as a change
        // back.
        player.IsActivated = true;
        // Each scene creates one ground object with its own name, which lets a test see which
        // scene's objects exist.
        RegisterScene("LoaderTestA", [] { engine::GameObject::Create("GroundA"); });
        RegisterScene("LoaderTestB", [] { engine::GameObject::Create("GroundB"); });
        // The loader's cover screen comes from this prefab path, so a minimal version of it is
        // registered here.
        engine::Prefab::Register("GUI/LoadWorldGUIBrk_Qv", [](engine::GameObject& root) {
            content::ScreenTemplate::Build<game::LoadWorldGUIBrk_Qv>(root, false);
        });
        worldA = World("a", "LoaderTestA");
        worldB = World("b", "LoaderTestB");
        Note(WorldLoaderBrk_Qv::OnLoadWorldStart, "start");
        Note(WorldLoaderBrk_Qv::OnLoadedNewWorld, "loaded");
        subs.push_back(WorldLoaderBrk_Qv::OnLoadWorldComplete.Subscribe(
            [this](const WorldLoaderBrk_Qv::WorldPtr& world) {
                // The suffix records whether the player was still parked when the event was
                // raised, which can't be read off after the load.
                Write("complete " + world->ID + (player.IsActivated ? "" : " (parked)"));
            }));
        subs.push_back(engine::SceneManager::sceneLoaded().Subscribe(
            [this](const std::string& scene) { Write("scene " + scene); }));
    }
    static WorldLoaderBrk_Qv::WorldPtr World(const std::string& id, const std::string& scene) {
        auto world = MakeWorld(id);
        // The world's Name is the name of the scene to load, while its ID is what the step list
        // prints.
        world->Name = scene;
        return world;
    }
    void Note(engine::Event<>& event, const std::string& what) {
        subs.push_back(event.Subscribe([this, what] { Write(what); }));
    }
    // "<what> @<unscaled seconds, one decimal>", plus the world current at that moment.
    void Write(const std::string& what) {
        const auto current = WorldLoaderBrk_Qv::CurrentWorld();
        // A typical entry is "scene LoaderTestA @1.0 [a]"; the dash stands for no current world.
        steps.push_back(
            fmt::format("{} @{:.1f} [{}]", what, engine::Time::unscaledTime(), current ? current->ID : "-"));
    }
    std::function<void()> Finish(const std::string& what) {
        return [this, what] { Write(what + (player.IsActivated ? "" : " (parked)")); };
    }
    bool LoadScreenOpen() {
        // The screen may not have been created yet, so a missing object counts as closed.
        auto* screen = engine::GameObject::Find("LoadWorldGUIBrk_Qv");
        return screen && screen->activeSelf();
    }

    WorldLoaderBrk_Qv& loader;
    game::GameplayManagerBrk_Qv& gameplay;
    game::PlayerBrk_Qv& player;
    WorldLoaderBrk_Qv::WorldPtr worldA;
    WorldLoaderBrk_Qv::WorldPtr worldB;
    std::vector<std::string> steps;
    // Holds the subscriptions as long as the fixture, because their handlers capture this and
    // write into steps.
    std::vector<engine::Subscription> subs;
};

TEST_F(WorldLoader, WaitsASecondLoadsTheSceneWaitsASecondThenAnnouncesTheWorld) {
    engine::Time::SetTimeScale(0.f);  // a paused game still loads: the waits are unscaled
    // The player rides on an object of the old scene, as on a moving platform. Left there, he
    // would be destroyed with it, so the loader has to move him under the gameplay manager first.
    engine::GameObject& ride = engine::GameObject::Create("Platform");
    player.transform().SetParent(ride.transform());
    loader.LoadWorld(worldA, Finish("finish"));
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_FALSE(player.IsActivated) << "parked before the scene changes";
    EXPECT_EQ(player.transform().parent(), &gameplay.transform()) << "off the old world's objects";
    StepSeconds(3.0);
    // The current world changes between the start event and the scene load, so "start" still shows
    // none. At 2.0 s the order matters: listeners of the complete event run while the player is
    // parked, and the finish action runs after his release, hence without the suffix.
    const std::vector<std::string> expected{"start @0.0 [-]", "scene LoaderTestA @1.0 [a]", "loaded @2.0 [a]",
                                            "complete a (parked) @2.0 [a]", "finish @2.0 [a]"};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(player.IsActivated) << "released once the world is in";
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoaderTestA");
    EXPECT_TRUE(loader.IsInitialized);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_NE(engine::GameObject::Find("GroundA"), nullptr);
}

TEST_F(WorldLoader, OnlyLaterLoadsCoverTheChangeWithTheWorldChangeScreen) {
    loader.LoadWorld(worldA, nullptr);
    bool coveredFirst = false;
    // The condition is checked as the frames go by, so it also serves to notice a screen that
    // opens only briefly during the first load.
    StepUntil([&] {
        coveredFirst = coveredFirst || LoadScreenOpen();
        return loader.IsInitialized;
    });
    EXPECT_FALSE(coveredFirst) << "the boot screen covers the first load";
    loader.LoadWorld(worldB, nullptr);
    StepFrame();
    EXPECT_TRUE(LoadScreenOpen());
    // The scene changes after 1 s and the load ends after 2 s, so 1.5 s lands in the second wait.
    // The further 0.6 s goes past the end.
    StepSeconds(1.5);
    EXPECT_TRUE(LoadScreenOpen()) << "still covering while the new scene settles";
    EXPECT_EQ(engine::GameObject::Find("GroundA"), nullptr) << "the old world scene is gone";
    StepSeconds(0.6);
    EXPECT_FALSE(LoadScreenOpen());
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoaderTestB");
}

// A load the loader refuses changes nothing: no event, the player stays where he is, the world and the
// scene stay, and the refused finish action never runs.
struct RefusedCase {
    const char* name;
    const char* scene;  // of the refused world
    bool whileLoading;  // asked while the first load runs, else after it
    const char* error;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class WorldLoaderRefuses : public WorldLoader, public testing::WithParamInterface<RefusedCase> {};

TEST_P(WorldLoaderRefuses, LeavesTheWorldThePlayerAndTheSceneAsTheyWere) {
    const RefusedCase& c = GetParam();
    testsupport::LogCapture log;
    loader.LoadWorld(worldA, Finish("finish a"));
    // When the refusal is tested during a load, only one frame has passed and the first wait still
    // runs. Otherwise 2.5 s takes the first load past its end at 2 s.
    if (!c.whileLoading) StepSeconds(2.5);
    StepFrame();
    // A copy taken just before the refused call, so that a single additional event makes the
    // comparison fail.
    const auto before = steps;
    const bool initialized = loader.IsInitialized;
    const std::string scene = engine::SceneManager::GetActiveSceneName();
    loader.LoadWorld(World("c", c.scene), Finish("finish c"));
    EXPECT_EQ(steps, before) << "nothing announced, the player not parked";
    EXPECT_EQ(loader.currentWorld, worldA);
    EXPECT_EQ(loader.IsInitialized, initialized);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), scene);
    EXPECT_EQ(log.Count(c.error), 1);
    StepSeconds(2.5);
    // The time 2.0 also proves that the refused call didn't restart the waits of the running load.
    EXPECT_EQ(steps.back(), "finish a @2.0 [a]") << "the first load ends as it would have";
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoaderTestA");
    loader.LoadWorld(worldB, nullptr);
    StepSeconds(2.5);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoaderTestB") << "the loader is free again";
}

// The second case is wrong in two ways, and its message shows that a running load is checked
// before the scene name. The unknown scene is reported only when the loader is free.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldLoaderRefuses,
    testing::Values(RefusedCase{"SecondLoadWhileOneRuns", "LoaderTestB", true, "a world is loading"},
                    RefusedCase{"UnknownSceneWhileLoading", "NoSuchWorld", true, "a world is loading"},
                    RefusedCase{"UnknownSceneAfterLoad", "NoSuchWorld", false, "has no scene 'NoSuchWorld'"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WorldLoader, StoppedWithItsObjectItNoLongerCountsAsLoading) {
    loader.LoadWorld(worldA, nullptr);
    // Half a second falls within the first wait, before the scene has changed.
    StepSeconds(0.5);
    loader.gameObject().SetActive(false);  // its routines end
    loader.gameObject().SetActive(true);
    // The stopped routine can't reach its own end, so the loading state must not depend on it. If
    // it stayed set, the next load would be refused as a second one.
    EXPECT_FALSE(loader.IsLoading());
    loader.LoadWorld(worldB, nullptr);
    StepSeconds(2.5);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoaderTestB");
}

}  // namespace
