#pragma once

#include <string>

#include "engine/services/AdTypes.h"
#include "publisher/Ads/BannerColor.h"

namespace publisher {

// The mediation settings of the ad service: unit identifiers and layout. The SDK key is a deployment
// secret: it is taken from the services settings at set-up, never written in code, logged or shown.
struct ApplovinConfigs {
    std::string SdkKey;
    std::string AppOpenAdsID = "aoa-unit";
    std::string InterID = "inter-unit";
    std::string BannerID = "banner-unit";
    std::string RewardedID = "rewarded-unit";
    std::string MrecID = "mrec-unit";
    bool AdjustSizeBanner = true;
    publisher::BannerColor BannerColor = publisher::BannerColor::NoColor;
    engine::AdViewPosition BannerPosition = engine::AdViewPosition::BottomCenter;
    engine::AdViewPosition MRECPosition = engine::AdViewPosition::Centered;
};

}  // namespace publisher
