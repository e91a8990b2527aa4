#pragma once

#include <string_view>

namespace engine {

// Shader globals: values every material's shader reads, set once for the whole program. A global never
// set reads 0.
class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
};

}  // namespace engine
