#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Prefab.h"
#include "support/ServicesTest.h"

namespace {

// Every scene and template the game can load builds without an error or an exception.
class ContentRegistry : public testsupport::ServicesTest {
protected:
    ContentRegistry() { content::RegisterAll(); }
};

TEST_F(ContentRegistry, EveryTemplateBuildsWithoutErrors) {
    ASSERT_FALSE(content::RegisteredPrefabs().empty());
    runtime().Boot(content::kBootScene);
    for (const std::string& path : content::RegisteredPrefabs()) {
        SCOPED_TRACE(path);
        testsupport::LogCapture log;
        ASSERT_TRUE(engine::Prefab::Exists(path));
        engine::GameObject* go = engine::Instantiate(engine::Prefab::Find(path));
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), engine::Prefab::Find(path).name());
        StepFrames(2);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(ContentRegistry, EverySceneLoadsWithoutErrors) {
    ASSERT_FALSE(content::RegisteredScenes().empty());
    runtime().Boot(content::kBootScene);
    StepSeconds(3.0);  // the boot chain's own first world load is over
    for (const std::string& name : content::RegisteredScenes()) {
        // Booted above; loading it again would start a second set of its persistent managers.
        if (name == content::kBootScene) continue;
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        ASSERT_TRUE(engine::SceneManager::IsRegistered(name));
        engine::SceneManager::LoadScene(name);
        StepSeconds(1.0);
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), name);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
