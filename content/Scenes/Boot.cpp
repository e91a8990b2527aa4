#include "content/Registry.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/ApiRemoteData.h"
#include "publisher/Analytics/FirebaseLogger.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Attribution/AdjustLogger.h"

namespace content {
namespace {
using namespace engine;

// The publisher's services live for the whole run, as the boot scene's managers do.
void BuildServices() {
    GameObject& go = GameObject::Create("Publisher");
    DontDestroyOnLoad(go);
    auto& remote = go.AddComponent<publisher::RemoteConfigManager>();
    go.AddComponent<publisher::AdManager>();
    go.AddComponent<publisher::FirebaseLogger>();
    go.AddComponent<publisher::AdjustLogger>();
    go.AddComponent<publisher::ApiRemoteData>().remoteManager = &remote;  // before its set-up runs
}

size_t SentEvents() {
    if (!Runtime::HasCurrent()) return 0;
    const Analytics* analytics = Runtime::Current().FindService<Analytics>();
    return analytics ? analytics->SentEvents().size() : 0;
}

void BuildBootScene() { BuildServices(); }
}  // namespace

void RegisterBootScene() { RegisterScene("Boot", BuildBootScene); }

std::vector<std::pair<std::string, std::string>> DescribeBootScene() {
    return {{"events", std::to_string(SentEvents())}};
}

}  // namespace content
