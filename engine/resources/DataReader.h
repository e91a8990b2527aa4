#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceError.h"

namespace engine {

class ScriptableObject;
template <typename T>
std::shared_ptr<T> LoadAssetForReader(const std::string& path);

// Reads the fields of one JSON object of a content file. Absent fields keep their defaults; a field of
// the wrong kind throws ResourceError naming the file and the field ("Datas/Worlds.json: field
// 'workers[2].price': expected a number").
class DataReader {
public:
    DataReader(const nlohmann::json& node, std::string file, std::string path = {})
        : json(&node), fileName(std::move(file)), fieldPath(std::move(path)) {}

    bool Has(std::string_view key) const { return json->is_object() && json->contains(key); }
    const nlohmann::json& node() const { return *json; }
    const std::string& file() const { return fileName; }

    template <typename T>
    void Read(std::string_view key, T& out) const {
        if (!Has(key)) return;
        ReadValue((*json)[std::string(key)], out, Join(key));
    }
    template <typename T>
    void Required(std::string_view key, T& out) const {
        if (!Has(key)) Fail(Join(key), "is missing");
        Read(key, out);
    }
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    // Numbers whose meaning bounds them: one outside its range fails naming the file, the field and the
    // range, so an absurd value never reaches a formula (a gap at the int limit overflows a window).
    static constexpr long long kMaxCount = 1'000'000;   // ads to watch, tries, places in a ladder
    static constexpr long long kMaxGap = 10'000;        // an offset along a ladder, either way
    static constexpr double kMaxSeconds = 2'592'000.0;  // thirty days
    static constexpr double kMaxWeight = 1e9;
    static constexpr double kMaxFactor = 1e6;  // a growth per level, a multiplier
    template <typename T>
    void ReadWithin(std::string_view key, T& out, T min, T max, std::string_view meaning) const {
        if (!Has(key)) return;
        T value{};
        ReadValue((*json)[std::string(key)], value, Join(key));
        if (!(value >= min && value <= max)) {
            Fail(Join(key),
                 "must be " + std::string(meaning) + " from " + NumberText(min) + " to " + NumberText(max));
        }
        out = value;
    }
    // A whole number of things (0 to kMaxCount).
    void ReadCount(std::string_view key, int& out) const {
        ReadWithin(key, out, 0, static_cast<int>(kMaxCount), "a count");
    }
    // An amount of money or points held in an int: never negative.
    void ReadAmount(std::string_view key, int& out) const {
        ReadWithin(key, out, 0, std::numeric_limits<int>::max(), "an amount");
    }
    void ReadGap(std::string_view key, int& out) const {
        ReadWithin(key, out, static_cast<int>(-kMaxGap), static_cast<int>(kMaxGap), "a gap");
    }
    template <typename T>
    void ReadSeconds(std::string_view key, T& out) const {
        ReadWithin(key, out, T{0}, static_cast<T>(kMaxSeconds), "a time in seconds");
    }
    void ReadWeight(std::string_view key, float& out) const {
        ReadWithin(key, out, 0.f, static_cast<float>(kMaxWeight), "a weight");
    }
    void ReadFactor(std::string_view key, float& out) const {
        ReadWithin(key, out, 0.f, static_cast<float>(kMaxFactor), "a factor");
    }

    // The full name of a field of this record ("states[1].type"), for messages of Fail.
    std::string Field(std::string_view key) const { return Join(key); }

    [[noreturn]] void Fail(const std::string& field, std::string_view message) const {
        throw ResourceError(fileName + ": field '" + field + "' " + std::string(message));
    }

    template <typename T>
    void ReadValue(const nlohmann::json& v, T& out, const std::string& field) const;

private:
    // A whole number that fits a long long; an unsigned one beyond it would wrap to a negative value.
    long long Integer(const nlohmann::json& v, const std::string& field) const {
        if (!v.is_number_integer()) Fail(field, "expected an integer");
        if (v.is_number_unsigned() && v.get<unsigned long long>() > std::numeric_limits<long long>::max())
            Fail(field, "is out of range");
        return v.get<long long>();
    }
    // A number (already checked) within a float's range; a larger one would become infinity.
    float Float(const nlohmann::json& v, const std::string& field) const {
        const double d = v.get<double>();
        if (!(std::abs(d) <= std::numeric_limits<float>::max())) Fail(field, "is out of range");
        return static_cast<float>(d);
    }

    template <typename T>
    static std::string NumberText(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else {
            return std::to_string(value);
        }
    }

    std::string Join(std::string_view key) const {
        return fieldPath.empty() ? std::string(key) : fieldPath + "." + std::string(key);
    }

    const nlohmann::json* json;
    std::string fileName;
    std::string fieldPath;
};

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
bool ParseColor(const nlohmann::json& v, Color& out);
}  // namespace detail

template <typename T>
void DataReader::ReadValue(const nlohmann::json& v, T& out, const std::string& field) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) {
            out = v.get<bool>();
        } else if (v.is_number_integer()) {
            out = v.get<long long>() != 0;
        } else {
            Fail(field, "expected true or false");
        }
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(Integer(v, field));
    } else if constexpr (std::is_integral_v<T>) {
        const long long value = Integer(v, field);
        if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (value > 0 && static_cast<unsigned long long>(value) > std::numeric_limits<T>::max())) {
            Fail(field, "is out of range");
        }
        out = static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) Fail(field, "expected a number");
        if constexpr (std::is_same_v<T, float>) {
            out = Float(v, field);
        } else {
            out = static_cast<T>(v.get<double>());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) Fail(field, "expected a text");
        out = v.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Fail(field, "expected [x, y]");
        }
        out = Vector2(Float(v[0], field + "[0]"), Float(v[1], field + "[1]"));
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Fail(field, "expected [x, y, z]");
        }
        out = Vector3(Float(v[0], field + "[0]"), Float(v[1], field + "[1]"), Float(v[2], field + "[2]"));
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!detail::ParseColor(v, out)) Fail(field, "expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
    } else if constexpr (std::is_same_v<T, Prefab>) {
        if (v.is_null()) {
            out = Prefab();
            return;
        }
        if (!v.is_string()) Fail(field, "expected a template path");
        if (!Prefab::Exists(v.get<std::string>())) Fail(field, "names no registered template");
        out = Prefab::Find(v.get<std::string>());
    } else if constexpr (detail::IsOptional<T>::value) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        ReadValue(v, value, field);
        out = std::move(value);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!v.is_array()) Fail(field, "expected a list");
        T result;
        result.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            typename T::value_type item{};
            ReadValue(v[i], item, field + "[" + std::to_string(i) + "]");
            result.push_back(std::move(item));
        }
        out = std::move(result);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        // A data asset: a resource path, or the asset written inline.
        using Asset = typename T::element_type;
        if (v.is_null()) {
            out.reset();
        } else if (v.is_string()) {
            out = LoadAssetForReader<Asset>(v.get<std::string>());
            if (!out) Fail(field, "names a missing asset '" + v.get<std::string>() + "'");
        } else if (v.is_object()) {
            auto asset = std::make_shared<Asset>();
            asset->Deserialize(DataReader(v, fileName, field));
            out = std::move(asset);
        } else {
            Fail(field, "expected an asset path or object");
        }
    } else {
        // A plain record with `void Deserialize(const DataReader&)`.
        if (!v.is_object()) Fail(field, "expected an object");
        out.Deserialize(DataReader(v, fileName, field));
    }
}

}  // namespace engine

#include "engine/resources/Resources.h"
