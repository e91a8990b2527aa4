#pragma once

#include <string>

namespace publisher {

// The remote-configuration key of one bound member of a settings object (see RemoteValueRegistry).
class RemoteValueAttribute {
public:
    explicit RemoteValueAttribute(std::string key) : Key(std::move(key)) {}

    const std::string Key;
};

}  // namespace publisher
