#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A content file that can't be read: the message names the file and the field.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
