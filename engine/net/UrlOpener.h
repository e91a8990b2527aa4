#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens a web address in the system's browser or store app. There is no browser here: the addresses are
// kept, in order, for the program and tests to read.
class UrlOpener {
public:
    static void Open(std::string url);
    static const std::vector<std::string>& Opened();
    static void Clear();
};

}  // namespace engine
