#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/ExternalJson.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Common/BigNumber.h"

namespace foundation {

// How every richer type is kept in the preference store. A missing value reads as the default; one that is
// present but unreadable reads as the default too, and is logged once (a corrupt save must not stop a
// launch). Nothing is cached: every read goes to the store.
class PlayerPrefsExtension {
public:
    // The widest ranges of saved numbers: no player buys a level a second for eleven days on end, and a
    // count this far below the int limit can still be raised by one.
    static constexpr int kMaxLevel = 1'000'000;
    static constexpr int kMaxCount = 1'000'000'000;

    // A saved number that must lie in [min, max] (a level, count, index or time): one outside it, NaN, or
    // one saved as another type reads as the default, logged once naming the default.
    static int GetInt(std::string_view key, int defaultValue, int min, int max);
    static float GetFloat(std::string_view key, float defaultValue, float min, float max);

    // int 1/0; true only for exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // {"value":N}, N the 64-bit binary form of the date-time.
    static engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& defaultValue);
    static void SetDateTime(std::string_view key, const engine::DateTime& value);

    // "<base>|<exponent>" (BigNumber::ValueString); read back normalised, the default as given.
    static BigNumber GetBigNumber(std::string_view key, const BigNumber& defaultValue);
    // GetBigNumber of an amount (money, a pile, experience): a negative one reads as the default too.
    static BigNumber GetAmount(std::string_view key, const BigNumber& defaultValue);
    static void SetBigNumber(std::string_view key, const BigNumber& bigNumber);

    // Three floats under key + "_x", "_y", "_z".
    static engine::Vector3 GetVector3(std::string_view key, const engine::Vector3& defaultVector);
    static void SetVector3(std::string_view key, const engine::Vector3& vect);

    // "#RRGGBBAA"; any "#" HTML colour text reads back.
    static engine::Color GetColor(std::string_view key, const engine::Color& defaultValue);
    static void SetColor(std::string_view key, const engine::Color& value);

    // A plain record as JSON, through its to_json/from_json (fields absent from the text keep the
    // record's defaults when from_json is written that way).
    template <typename T>
    static T GetValue(std::string_view key, const T& defaultValue) {
        const std::string text = engine::PlayerPrefs::GetString(key, "");
        if (text.empty()) return defaultValue;
        try {
            T value = defaultValue;
            engine::ExternalJson::Parse(text).get_to(value);
            return value;
        } catch (const std::exception& e) {
            ReportUnreadable(key, text, e.what(), "the default record");
            return defaultValue;
        }
    }
    template <typename T>
    static void SetValue(std::string_view key, const T& value) {
        engine::PlayerPrefs::SetString(key, nlohmann::json(value).dump());
    }

    // Logs a present but unreadable saved value, once per key and text of the open store. The line says
    // what is used instead (`fallback`, "the default 0") and never the stored text, which may be long.
    static void ReportUnreadable(std::string_view key, std::string_view stored, std::string_view reason,
                                 std::string_view fallback);
};

}  // namespace foundation
