#include "engine/resources/ResourceRequest.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceError.h"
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
            auto request = Resources::LoadAsync<foundation::BaseData>(path);
            co_await engine::WaitFor(request);
            resumedAt.push_back(engine::Time::frameCount());
            assets.push_back(request->asset);
        }
    }
};

class ResourceRequest : public testsupport::ContentTest {};

TEST_F(ResourceRequest, AwaitedLoadsTakeAFrameEachAndABrokenAssetStopsTheFrameNamingItsFile) {
    Write("A", R"({"ID": "a"})");
    Write("Broken", R"({"ID": 3})");
    auto& loader = engine::GameObject::Create("Loader").AddComponent<Loader>();
    try {
        StepFrames(5);
        FAIL() << "the broken asset was taken";
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
    }
    ASSERT_EQ(loader.assets.size(), 1u);
    ASSERT_NE(loader.assets[0], nullptr);
    EXPECT_EQ(loader.assets[0]->ID, "a");
    EXPECT_EQ(loader.resumedAt.size(), 1u);
}

}  // namespace
