#include "publisher/Ads/AdsRemoteSetting.h"

namespace publisher {
namespace {
template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& out) {
    if (!json.contains(key)) return;
    const nlohmann::json& v = json.at(key);
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean())
            throw nlohmann::json::type_error::create(302, std::string(key) + " must be a boolean", &v);
    } else {
        if (!v.is_number())
            throw nlohmann::json::type_error::create(302, std::string(key) + " must be a number", &v);
    }
    out = v.get<T>();
}
}  // namespace

nlohmann::ordered_json AdsRemoteSetting::ToJson() const {
    return {{"IsShowBanner", IsShowBanner},
            {"IsShowMREC", IsShowMREC},
            {"MaxClickBanner", MaxClickBanner},
            {"TimeBetweenShowFull", TimeBetweenShowFull},
            {"TimeDelayInterAfterAOA", TimeDelayInterAfterAOA},
            {"MaxClickFull", MaxClickFull},
            {"IsShowAOA", IsShowAOA},
            {"MaxTimeLoadAOAInStart", MaxTimeLoadAOAInStart},
            {"TimeBetweenRefocusShow", TimeBetweenRefocusShow},
            {"TimeDelayAOAAfterInterReward", TimeDelayAOAAfterInterReward},
            {"IsRefocusShowAds", IsRefocusShowAds},
            {"SkipAOAInFirstTimeLogin", SkipAOAInFirstTimeLogin}};
}

void from_json(const nlohmann::json& json, AdsRemoteSetting& s) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, "the ad settings must be a JSON object", &json);
    AdsRemoteSetting read = s;  // all or nothing
    ReadField(json, "IsShowBanner", read.IsShowBanner);
    ReadField(json, "IsShowMREC", read.IsShowMREC);
    ReadField(json, "MaxClickBanner", read.MaxClickBanner);
    ReadField(json, "TimeBetweenShowFull", read.TimeBetweenShowFull);
    ReadField(json, "TimeDelayInterAfterAOA", read.TimeDelayInterAfterAOA);
    ReadField(json, "MaxClickFull", read.MaxClickFull);
    ReadField(json, "IsShowAOA", read.IsShowAOA);
    ReadField(json, "MaxTimeLoadAOAInStart", read.MaxTimeLoadAOAInStart);
    ReadField(json, "TimeBetweenRefocusShow", read.TimeBetweenRefocusShow);
    ReadField(json, "TimeDelayAOAAfterInterReward", read.TimeDelayAOAAfterInterReward);
    ReadField(json, "IsRefocusShowAds", read.IsRefocusShowAds);
    ReadField(json, "SkipAOAInFirstTimeLogin", read.SkipAOAInFirstTimeLogin);
    s = read;
}

void to_json(nlohmann::json& json, const AdsRemoteSetting& s) {
    json = nlohmann::json::parse(s.ToJson().dump());
}

}  // namespace publisher
