/*
 * Names shared text as compile-time constants: two groups, a configuration file and a remote key
 * suffix.
 */
#pragma once

#include <string_view>

namespace publisher {

class PublisherConst {
public:
    static constexpr std::string_view AdsGroup = "Ads";
    static constexpr std::string_view AnalyticsGroup = "Analytics";
    static constexpr std::string_view BackendConfigFileName = "google-services.json";
    static constexpr std::string_view RemoteKeySuffix = "android";
};

}  // namespace publisher
