/*
 * Runs a coroutine that awaits one good and one malformed load and checks the frame and result of
 * each. The component starts it from Start, so the test only creates the object and steps frames.
 * A broken asset arrives as null with a logged error instead of an exception, and stays noted in
 * Resources::Broken until UnloadAll.
 */
#include "engine/resources/ResourceRequest.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "support/ContentTest.h"

namespace {
using engine::Resources;

// Awaits two loads in turn and notes the frame each one resumed in.
class Loader : public engine::Component {
public:
    std::vector<int> resumedAt;
    std::vector<std::shared_ptr<foundation::BaseData>> assets;

protected:
    void Start() override { StartCoroutine(Load()); }

private:
    engine::Routine Load() {
        for (const char* path : {"A", "Broken"}) {
            // The second request is made only after the first has resumed, so the loads never
            // overlap.
            auto request = Resources::LoadAsync<foundation::BaseData>(path);
            co_await engine::WaitFor(request);
            resumedAt.push_back(engine::Time::frameCount());
            assets.push_back(request->asset);
        }
    }
};

class ResourceRequest : public testsupport::ContentTest {};

TEST_F(ResourceRequest, AwaitedLoadsTakeAFrameEachAndABrokenAssetGivesNullWithItsFileNamed) {
    Write("A", R"({"ID": "a"})");
    // Valid JSON, but ID has to be a string, so the failure comes from reading the field and not
    // from parsing.
    Write("Broken", R"({"ID": 3})");
    testsupport::LogCapture log;
    auto& loader = engine::GameObject::Create("Loader").AddComponent<Loader>();
    StepFrames(5);
    ASSERT_EQ(loader.assets.size(), 2u);
    ASSERT_NE(loader.assets[0], nullptr);
    EXPECT_EQ(loader.assets[0]->ID, "a");
    EXPECT_EQ(loader.assets[1], nullptr);
    EXPECT_LT(loader.resumedAt[0], loader.resumedAt[1]);
    EXPECT_TRUE(log.Contains("Broken.json")) << "the error names the file";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
    // Noted for the program, which stops the launch on it.
    ASSERT_NE(Resources::Broken(), nullptr);
    EXPECT_NE(Resources::Broken()->find("Broken.json"), std::string::npos) << *Resources::Broken();
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Broken(), nullptr);
}

}  // namespace
