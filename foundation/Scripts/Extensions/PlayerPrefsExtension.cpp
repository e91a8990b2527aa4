/*
 * Turns entries of the preference store into typed values and back, checking most of them on the
 * way in. Numbers get range checks, while dates, big numbers and colours are stored as text and
 * parsed again on each read. When a check or parse fails, the getter calls ReportUnreadable and
 * then returns the default. GetBool and GetVector3 make no such checks and hand the default
 * straight to the store. The setters do not validate, so limits are enforced only on reading.
 */
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/math/ColorUtility.h"
#include "foundation/Scripts/Extensions/JsonDateTime.h"

namespace foundation {
namespace {

// Whole text must be a finite decimal number: optional sign, '.' separator, optional exponent part.
bool ReadDouble(std::string_view s, double& out) {
    // std::from_chars takes a leading '-' but no '+', so a single '+' is dropped first: "+2.5"
    // reads as 2.5, while "++2.5" fails.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    // The end check refuses trailing text such as "1.5x", which from_chars alone would read as
    // 1.5. isfinite refuses "inf" and "nan", which from_chars can parse.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ReadInt32(std::string_view s, int& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A number beyond the int range sets ec, so it is refused rather than wrapped.
    return ec == std::errc() && end == s.data() + s.size();
}

std::string DefaultText(const BigNumber& value) { return "the default " + value.ValueString(); }
std::string DefaultText(const engine::DateTime& value) {
    // The doubled braces are fmt's escape for literal ones, so the log shows the same form that
    // SetDateTime stores.
    return fmt::format("the default {{\"value\":{}}}", value.ToBinary());
}

}  // namespace

void PlayerPrefsExtension::ReportUnreadable(std::string_view key, std::string_view stored,
                                            std::string_view reason, std::string_view fallback) {
    // Shared by all calls for the life of the program and not guarded by a lock, so calls must not
    // overlap on different threads.
    static std::set<std::string, std::less<>> reported;
    // The store's path is part of the id, so the same key and text in another store is logged
    // again, as is a new unreadable text under the same key.
    std::string id = engine::PlayerPrefs::Path().string();
    id.append("\n").append(key).append("\n").append(stored);
    if (!reported.insert(std::move(id)).second) return;
    engine::Debug::LogWarningFormat("[PlayerPrefs] saved value of '{}' is unreadable ({}); using {}", key,
                                    reason, fallback);
}

int PlayerPrefsExtension::GetInt(std::string_view key, int defaultValue, int min, int max) {
    // Two sentinels tell "missing or of another type" apart from a stored number without a second read
    // for every good one.
    const int value = engine::PlayerPrefs::GetInt(key, INT_MIN);
    // A stored INT_MIN matches the first sentinel but not the second, so it goes on to the range
    // check like other numbers. Only when both reads give back their sentinels is there no int
    // under the key.
    if (value == INT_MIN && engine::PlayerPrefs::GetInt(key, INT_MAX) == INT_MAX) {
        // A missing key is normal, for example on a first launch, and stays out of the log.
        if (engine::PlayerPrefs::HasKey(key)) {
            ReportUnreadable(key, "", "not a whole number", fmt::format("the default {}", defaultValue));
        }
        return defaultValue;
    }
    if (value < min || value > max) {
        ReportUnreadable(key, std::to_string(value), fmt::format("outside {} to {}", min, max),
                         fmt::format("the default {}", defaultValue));
        return defaultValue;
    }
    return value;
}

float PlayerPrefsExtension::GetFloat(std::string_view key, float defaultValue, float min, float max) {
    if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
    const float value = engine::PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    // Negated so that NaN, which fails both comparisons, is refused too. NaN is also the fallback
    // of the read above, and since missing keys have already returned, it marks an entry that
    // holds no usable float.
    if (!(value >= min && value <= max)) {
        ReportUnreadable(key, fmt::format("{}", value), fmt::format("not a number from {} to {}", min, max),
                         fmt::format("the default {}", defaultValue));
        return defaultValue;
    }
    return value;
}

bool PlayerPrefsExtension::GetBool(std::string_view key, bool defaultValue) {
    // A stored int other than 1, such as 2, reads as false even when the default is true.
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsExtension::SetBool(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

engine::DateTime PlayerPrefsExtension::GetDateTime(std::string_view key,
                                                   const engine::DateTime& defaultValue) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    nlohmann::json j;
    try {
        j = engine::ExternalJson::Parse(text);
    } catch (const engine::ExternalJsonError& e) {
        ReportUnreadable(key, text, e.what(), DefaultText(defaultValue));
        return defaultValue;
    }
    // Text such as 5 or [5] is valid JSON but has no named fields, so it is refused before the
    // lookup.
    if (!j.is_object()) {
        ReportUnreadable(key, text, "not a JSON record", DefaultText(defaultValue));
        return defaultValue;
    }
    const auto it = j.find("value");
    // The result here is the zero date, not defaultValue, and nothing is logged, which matches
    // from_json of JsonDateTime.
    if (it == j.end()) return engine::DateTime();  // a record without the field holds N = 0
    // Exactly a 64-bit integer: a float or a larger number would not name the saved instant.
    if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > INT64_MAX)) {
        ReportUnreadable(key, text, "'value' is not a 64-bit integer", DefaultText(defaultValue));
        return defaultValue;
    }
    // The unsigned check above protects this conversion: nlohmann::json parses non-negative
    // integers as unsigned, so 9223372036854775808 passes is_number_integer but does not fit an
    // int64_t.
    const auto decoded = engine::DateTime::FromBinary(it->get<int64_t>());
    if (!decoded) {
        ReportUnreadable(key, text, "'value' names no date-time", DefaultText(defaultValue));
        return defaultValue;
    }
    return *decoded;
}

void PlayerPrefsExtension::SetDateTime(std::string_view key, const engine::DateTime& value) {
    engine::PlayerPrefs::SetString(key, nlohmann::json(JsonDateTime(value)).dump());
}

BigNumber PlayerPrefsExtension::GetBigNumber(std::string_view key, const BigNumber& defaultValue) {
    // Missing is decided by HasKey, not by empty text: an entry saved as empty text has no '|' and
    // is logged, unlike in GetDateTime and GetColor.
    if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    const auto bar = text.find('|');
    // Exactly one '|' is accepted: "1.5|3" splits into base 1.5 and exponent 3, while "1.5" and
    // "1|5|3" are refused.
    if (bar == std::string::npos || text.find('|', bar + 1) != std::string::npos) {
        ReportUnreadable(key, text, "not <base>|<exponent>", DefaultText(defaultValue));
        return defaultValue;
    }
    double base = 0.0;
    int exponent = 0;
    if (!ReadDouble(std::string_view(text).substr(0, bar), base) ||
        !ReadInt32(std::string_view(text).substr(bar + 1), exponent)) {
        ReportUnreadable(key, text, "not a finite number and a 32-bit exponent", DefaultText(defaultValue));
        return defaultValue;
    }
    return BigNumber(base, exponent);
}

BigNumber PlayerPrefsExtension::GetAmount(std::string_view key, const BigNumber& defaultValue) {
    const BigNumber amount = GetBigNumber(key, defaultValue);
    // The sign of the base alone decides, as an exponent cannot make an amount negative. Pass a
    // default of zero or more, because a default returned by GetBigNumber goes through this test
    // as well.
    if (amount.baseValue >= 0.0) return amount;
    ReportUnreadable(key, amount.ValueString(), "an amount can't be negative", DefaultText(defaultValue));
    return defaultValue;
}

void PlayerPrefsExtension::SetBigNumber(std::string_view key, const BigNumber& bigNumber) {
    engine::PlayerPrefs::SetString(key, bigNumber.ValueString());
}

engine::Vector3 PlayerPrefsExtension::GetVector3(std::string_view key, const engine::Vector3& defaultVector) {
    const std::string k(key);
    // Each axis falls back on its own, so a store that holds only the "_x" entry gives that x with
    // the default's y and z.
    return {engine::PlayerPrefs::GetFloat(k + "_x", defaultVector.x),
            engine::PlayerPrefs::GetFloat(k + "_y", defaultVector.y),
            engine::PlayerPrefs::GetFloat(k + "_z", defaultVector.z)};
}

void PlayerPrefsExtension::SetVector3(std::string_view key, const engine::Vector3& vect) {
    const std::string k(key);
    engine::PlayerPrefs::SetFloat(k + "_x", vect.x);
    engine::PlayerPrefs::SetFloat(k + "_y", vect.y);
    engine::PlayerPrefs::SetFloat(k + "_z", vect.z);
}

engine::Color PlayerPrefsExtension::GetColor(std::string_view key, const engine::Color& defaultValue) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    engine::Color color = defaultValue;
    // The '#' test limits the input to the form SetColor writes, whatever else the parser accepts.
    // front() is valid here because empty text has already returned.
    if (text.front() != '#' || !engine::ColorUtility::TryParseHtmlString(text, color)) {
        ReportUnreadable(key, text, "not a \"#\" HTML colour",
                         "the default #" + engine::ColorUtility::ToHtmlStringRGBA(defaultValue));
        return defaultValue;
    }
    return color;
}

void PlayerPrefsExtension::SetColor(std::string_view key, const engine::Color& value) {
    engine::PlayerPrefs::SetString(key, "#" + engine::ColorUtility::ToHtmlStringRGBA(value));
}

}  // namespace foundation
