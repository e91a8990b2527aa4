/*
 * Tests the world loader, which parks the player, waits, loads the world's scene, waits again,
 * announces the world and then releases the player. The fixture listens to the loader's events and
 * to the engine's scene event and writes each down with its time and the current world, so a test
 * can compare a whole load with a list of strings. Loader, gameplay manager and player sit on
 * objects that survive a scene change, since each load replaces the scene.
 */
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace {
using variant::WorldLoader_Qv;

// A persistent loader, gameplay manager and player, as on the variant's boot scene, with every step the
// loader announces written down with its time.
class WorldLoader : public testsupport::VariantTest {
protected:
    WorldLoader() {
        content::RegisterAll();  // the load popup's template
        // Each scene holds one ground object with its own name, so finding that name tells which
        // scene is in.
        RegisterScene("VariantLoaderA", [] { engine::GameObject::Create("GroundA"); });
        RegisterScene("VariantLoaderB", [] { engine::GameObject::Create("GroundB"); });
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        // Without this the first load would destroy the object and leave the fixture's pointer
        // dangling. The same holds for the two objects below.
        engine::DontDestroyOnLoad(managers);
        loader = &managers.AddComponent<WorldLoader_Qv>();
        engine::GameObject& gameplayObject = engine::GameObject::Create("GameplayManager");
        engine::DontDestroyOnLoad(gameplayObject);
        gameplay = &gameplayObject.AddComponent<variant::GameplayManager_Qv>();
        engine::GameObject& playerObject = engine::GameObject::Create("Player");
        engine::DontDestroyOnLoad(playerObject);
        player = &playerObject.AddComponent<variant::Player_Qv>();
        // Switched on at the start, so that parking shows as a change to false.
        player->IsActivated = true;
        gameplay->player = player;
        worldA = MakeWorld("a", "VariantLoaderA");
        worldB = MakeWorld("b", "VariantLoaderB");
        Note(WorldLoader_Qv::OnLoadWorldStart, "start");
        Note(WorldLoader_Qv::OnLoadedNewWorld, "loaded");
        // This event passes the world along, so it cannot go through the plain helper. The entry
        // also notes whether the player is still parked while the listeners hear of it.
        subs.push_back(
            WorldLoader_Qv::OnLoadWorldComplete.Subscribe([this](const WorldLoader_Qv::WorldPtr& world) {
                Write("complete " + world->ID + (player->IsActivated ? "" : " (parked)"));
            }));
        subs.push_back(engine::SceneManager::sceneLoaded().Subscribe(
            [this](const std::string& scene) { Write("scene " + scene); }));
    }
    void Note(engine::Event<>& event, const std::string& what) {
        // The text is captured by copy, because the handler is called long after this function has
        // returned.
        subs.push_back(event.Subscribe([this, what] { Write(what); }));
    }
    // "<what> @<unscaled seconds, one decimal> [<current world>]".
    void Write(const std::string& what) {
        // There is no current world before the first load, and the entry then shows a dash.
        const auto current = WorldLoader_Qv::CurrentWorld();
        steps.push_back(
            fmt::format("{} @{:.1f} [{}]", what, engine::Time::unscaledTime(), current ? current->ID : "-"));
    }
    static bool LoadPopupOpen() {
        const engine::GameObject* screen = engine::GameObject::Find("LoadWorldGUI_Qv");
        return screen && screen->activeSelf();
    }
    // Loads `world` to its end, telling whether the load popup showed meanwhile.
    bool LoadCovered(const WorldLoader_Qv::WorldPtr& world) {
        bool covered = false;
        bool finished = false;
        loader->LoadWorld(world, [&] { finished = true; });
        StepUntil([&] {
            // Looked at on every step and then kept, because the popup may already be closed when
            // the load finishes.
            covered = covered || LoadPopupOpen();
            return finished;
        });
        return covered;
    }

    WorldLoader_Qv* loader = nullptr;
    variant::GameplayManager_Qv* gameplay = nullptr;
    variant::Player_Qv* player = nullptr;
    WorldLoader_Qv::WorldPtr worldA;
    WorldLoader_Qv::WorldPtr worldB;
    std::vector<std::string> steps;
    // Declared last and so destroyed first: the handlers write into the fixture's other members
    // and must not outlive them.
    std::vector<engine::Subscription> subs;
};

TEST_F(WorldLoader, ParksThePlayerWaitsLoadsTheSceneWaitsThenAnnouncesTheWorld) {
    engine::Time::SetTimeScale(0.f);  // a paused game still loads: the waits are real time
    engine::GameObject& ride = engine::GameObject::Create("Platform");
    // The player stands on an object of the old scene, as on a moving platform. Left there, it
    // would be destroyed together with that scene.
    player->transform().SetParent(ride.transform());
    loader->LoadWorld(worldA,
                      [this] { Write(std::string("finish") + (player->IsActivated ? "" : " (parked)")); });
    // No frame has been stepped yet, so the parking has to happen inside the call itself.
    EXPECT_FALSE(player->IsActivated) << "parked before the scene changes";
    EXPECT_GT(player->transform().position().y, 9000.f);
    EXPECT_EQ(player->transform().parent(), &gameplay->transform()) << "off the old world's objects";
    StepSeconds(3.0);
    // The world is already current when its scene reports in, one second after the start. One
    // second later come the loaded event, the complete event with the player still parked, and
    // last the finish callback, by which time the player is released.
    const std::vector<std::string> expected{"start @0.0 [-]", "scene VariantLoaderA @1.0 [a]",
                                            "loaded @2.0 [a]", "complete a (parked) @2.0 [a]",
                                            "finish @2.0 [a]"};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(player->IsActivated) << "released once the world is in";
    EXPECT_TRUE(loader->IsInitialized);
    EXPECT_NE(engine::GameObject::Find("GroundA"), nullptr);
}

TEST_F(WorldLoader, TheFirstLoadOpensNoLoadPopupAndEveryLaterLoadDoes) {
    EXPECT_FALSE(LoadCovered(worldA)) << "the loading screen covers the first load";
    EXPECT_TRUE(LoadCovered(worldB));
    StepSeconds(0.5);  // its hide animation
    EXPECT_FALSE(LoadPopupOpen()) << "closed once the world is in";
    // Going back to a world that was loaded before still opens the popup, so what counts is the
    // loader's first load and not each world's.
    EXPECT_TRUE(LoadCovered(worldA));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "VariantLoaderA");
}

TEST_F(WorldLoader, RefusesNoWorldOrOneWithoutAScene) {
    testsupport::LogCapture log;
    loader->LoadWorld(nullptr);
    loader->LoadWorld(MakeWorld("c", "NoSuchScene"));
    // Longer than the two waits of one second together, so a load that started in spite of the
    // refusal would have been written down by now.
    StepSeconds(2.5);
    EXPECT_TRUE(steps.empty()) << "nothing announced";
    EXPECT_TRUE(player->IsActivated) << "the player is not parked";
    // The refusal comes before the world is taken over, so nothing is left half changed.
    EXPECT_EQ(loader->currentWorld, nullptr);
    EXPECT_TRUE(log.Contains("no world to load"));
    EXPECT_TRUE(log.Contains("world 'c' has no scene 'NoSuchScene'"));
}

}  // namespace
