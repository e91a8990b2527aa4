/*
 * Checks which component a singleton hands out while objects are created, destroyed and carried
 * across scene loads. The plain kind follows the copy created last and gives null when that copy
 * is gone. The auto kind builds its own object on the first Ins call and keeps it through loads.
 * Destruction and loading are followed by a StepFrame before the result is checked.
 */
#include "foundation/Scripts/Common/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/Scripts/Common/AutoInstantiateSingletonHj.h"
#include "foundation/Scripts/Common/DontDestroyTag.h"
#include "support/EngineTest.h"

namespace {

class SceneManagerStub : public foundation::Singleton<SceneManagerStub> {
public:
    int setUps = 0;

protected:
    void SetUp() override { ++setUps; }
};

class SelfMadeService : public foundation::AutoInstantiateSingletonHj<SelfMadeService> {
public:
    // Starts as true, so a false value proves both that SetUp ran and that it found no instance.
    bool insWasSetDuringSetUp = true;

protected:
    void SetUp() override { insWasSetDuringSetUp = Existing() != nullptr; }
};

using Singletons = testsupport::EngineTest;

TEST_F(Singletons, LastCreatedCopyIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr);
    auto& first = engine::GameObject::Create("first").AddComponent<SceneManagerStub>();
    auto& second = engine::GameObject::Create("second").AddComponent<SceneManagerStub>();
    // The arrival of a second copy does not run the first one's SetUp again.
    EXPECT_EQ(first.setUps, 1);
    EXPECT_EQ(SceneManagerStub::Ins(), &second);

    // Destroying a copy that is no longer the instance must not clear the reference to the current
    // one.
    engine::Destroy(first.gameObject());
    StepFrame();
    EXPECT_EQ(SceneManagerStub::Ins(), &second);

    engine::Destroy(second.gameObject());
    StepFrame();
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr);
}

TEST_F(Singletons, SceneSingletonDiesWithItsSceneUnlessTagged) {
    RegisterScene("SingletonsEmpty", [] {});
    // Without the tag the object goes down with its scene, and the reference must be cleared
    // rather than left dangling.
    engine::GameObject::Create("plain").AddComponent<SceneManagerStub>();
    engine::SceneManager::LoadScene("SingletonsEmpty");
    StepFrame();
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr);

    // The tag on a child keeps the whole hierarchy from its root.
    auto& root = engine::GameObject::Create("root");
    auto& child = engine::GameObject::Create("child");
    child.transform().SetParent(root.transform());
    child.AddComponent<foundation::DontDestroyTag>();
    auto& kept = child.AddComponent<SceneManagerStub>();
    engine::SceneManager::LoadScene("SingletonsEmpty");
    StepFrame();
    EXPECT_EQ(SceneManagerStub::Ins(), &kept);
}

TEST_F(Singletons, AutoInstanceIsCreatedOnceKeptAcrossLoadsAndRemadeAfterDestroy) {
    RegisterScene("SingletonsEmpty2", [] {});
    SelfMadeService& made = SelfMadeService::Ins();
    EXPECT_EQ(&SelfMadeService::Ins(), &made);
    EXPECT_EQ(made.gameObject().name(), "[Hj Extension] SelfMadeService");
    // The instance is registered only after SetUp returns, so code in SetUp cannot rely on
    // Existing to find its own object.
    EXPECT_FALSE(made.insWasSetDuringSetUp);

    engine::SceneManager::LoadScene("SingletonsEmpty2");
    StepFrame();
    EXPECT_EQ(SelfMadeService::Existing(), &made);

    engine::Destroy(made.gameObject());
    StepFrame();
    EXPECT_EQ(SelfMadeService::Existing(), nullptr);
    SelfMadeService& again = SelfMadeService::Ins();
    // The name is compared and not the address, because a new object may reuse the memory of the
    // destroyed one.
    EXPECT_EQ(again.gameObject().name(), "[Hj Extension] SelfMadeService");
}

// A copy placed by hand does not register itself, so Ins builds a separate object and both exist
// side by side.
TEST_F(Singletons, SceneCopyOfAnAutoSingletonNeverBecomesTheInstance) {
    auto& placed = engine::GameObject::Create("placed").AddComponent<SelfMadeService>();
    EXPECT_EQ(SelfMadeService::Existing(), nullptr);
    EXPECT_NE(&SelfMadeService::Ins(), &placed);
}

}  // namespace
