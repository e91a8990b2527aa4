#include "app/DevelopmentServices.h"

namespace app {
namespace {
// A real SDK key only ever comes from a settings file.
constexpr const char* kTestAdsKey = "test-ads";
}  // namespace

engine::ServiceSettings DevelopmentServices() {
    engine::ServiceSettings services;
    services.ads.sdkKey = kTestAdsKey;
    services.backend.remoteValues["review_config"] = "false";
    return services;
}

}  // namespace app
