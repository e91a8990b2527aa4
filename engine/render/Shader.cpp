/*
 * Stores the globals in one program-wide map, created on first use.
 */
#include "engine/render/Shader.h"

#include <map>
#include <string>

namespace engine {
namespace {
std::map<std::string, float, std::less<>>& Floats() {
    static std::map<std::string, float, std::less<>> floats;
    return floats;
}
}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) { Floats()[std::string(name)] = value; }

float Shader::GetGlobalFloat(std::string_view name) {
    // The transparent comparison searches by string_view without building a string, and find,
    // unlike [], adds no entry for an unknown name.
    const auto it = Floats().find(name);
    return it == Floats().end() ? 0.f : it->second;
}

}  // namespace engine
