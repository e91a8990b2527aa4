/*
 * Converts the ad rules to and from JSON. Reading lays the keys that are present over a copy of
 * the target and assigns the copy back only after every field has passed ReadField's checks.
 * Writing goes through ToJson, which fixes the set and order of the keys.
 */
#include "publisher/Ads/AdsRemoteSetting.h"

#include <limits>

namespace publisher {
namespace {
template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& out) {
    // A missing key leaves out as it was, so {"MaxClickFull": 3} changes one rule and keeps the
    // rest.
    if (!json.contains(key)) return;
    const nlohmann::json& v = json.at(key);
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean())
            throw nlohmann::json::type_error::create(302, std::string(key) + " must be a boolean", &v);
    } else {
        // The library would convert a boolean to an int without complaint, so true has to be
        // refused here or it would be read as 1.
        if (!v.is_number())
            throw nlohmann::json::type_error::create(302, std::string(key) + " must be a number", &v);
        // Converting a number the field can't hold is undefined; a remote 1e300 must not become a rule.
        const double d = v.get<double>();
        // The range test is negated so that a NaN, which fails both comparisons, is refused as
        // well. For an int field 2147483647 passes and 2147483648 throws.
        if (!(d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
              d <= static_cast<double>(std::numeric_limits<T>::max())))
            throw nlohmann::json::out_of_range::create(406, std::string(key) + " is out of range", &v);
    }
    // A fraction sent for an int field is cut towards zero: 20.9 is stored as 20.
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
    // contains() is false for anything but an object, so without this check an array or a number
    // would pass as a text that changes nothing.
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
    // The round trip through text turns the ordered object into a plain one, which sorts its keys
    // by name.
    json = nlohmann::json::parse(s.ToJson().dump());
}

}  // namespace publisher
