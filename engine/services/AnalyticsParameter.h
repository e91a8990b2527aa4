#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One parameter of an analytics event: a text, a 64-bit integer or a double.
struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;

    AnalyticsParameter(std::string name, std::string value)
        : name(std::move(name)), value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value)
        : name(std::move(name)), value(std::string(value)) {}
    AnalyticsParameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
    AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}

    std::string name;
    Value value;
};

}  // namespace engine
