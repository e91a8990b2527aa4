#pragma once

#include <string_view>

namespace publisher {

// The ad-type names the ad events carry as their first argument.
class AdName {
public:
    static constexpr std::string_view Inter = "interstitial";
    static constexpr std::string_view Rewarded = "rewarded";
    static constexpr std::string_view AOA = "aoa";
    static constexpr std::string_view Mrec = "mrec";
};

}  // namespace publisher
