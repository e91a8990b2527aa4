#pragma once

#include <nlohmann/json.hpp>

namespace publisher {

// The remotely tunable ad rules. Saved and fetched as a JSON object keyed by the field names; a text
// carries only the fields it changes.
struct AdsRemoteSetting {
    bool IsShowBanner = true;
    bool IsShowMREC = true;
    int MaxClickBanner = 5;
    int TimeBetweenShowFull = 60;
    int TimeDelayInterAfterAOA = 20;
    int MaxClickFull = 5;
    bool IsShowAOA = true;
    float MaxTimeLoadAOAInStart = 13.f;
    int TimeBetweenRefocusShow = 20;
    int TimeDelayAOAAfterInterReward = 15;
    bool IsRefocusShowAds = true;
    bool SkipAOAInFirstTimeLogin = false;

    // Every field, in the order above.
    nlohmann::ordered_json ToJson() const;
};

// Reads the fields present; a field of the wrong kind, or a number the field can't hold, throws naming
// the field, so a bad text changes nothing.
void from_json(const nlohmann::json& json, AdsRemoteSetting& setting);
void to_json(nlohmann::json& json, const AdsRemoteSetting& setting);

}  // namespace publisher
