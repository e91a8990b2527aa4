#pragma once

#include <stdexcept>

namespace engine {

// A services settings file that can't be used: the message names the file and the field.
class ServiceSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
