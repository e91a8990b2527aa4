#pragma once

#include <string>

#include "publisher/Ads/ApplovinConfigs.h"

namespace publisher {

struct AdManagerConfig {
    // The remote-configuration key whose text is the AdsRemoteSetting JSON.
    std::string RemoteConfigKey = "test_android";
    ApplovinConfigs Applovin;
};

}  // namespace publisher
