#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class RemoteValueSource { Static, Default, Remote };

// One remote-configuration value: a text with typed readings. A reading that the text does not support
// is empty (a failure), never a silent zero; only a key nobody knows (Static) reads as false, 0 and 0.0.
class RemoteValue {
public:
    RemoteValue() = default;
    RemoteValue(std::string text, RemoteValueSource source) : text(std::move(text)), source(source) {}

    const std::string& StringValue() const { return text; }
    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", in any case.
    std::optional<bool> BooleanValue() const;
    // A whole decimal number within 64 bits, nothing else around it.
    std::optional<int64_t> LongValue() const;
    // A finite decimal number, nothing else around it.
    std::optional<double> DoubleValue() const;
    RemoteValueSource Source() const { return source; }

private:
    std::string text;
    RemoteValueSource source = RemoteValueSource::Static;
};

}  // namespace engine
