/*
 * Passes scene and prefab builders on to the engine while keeping a list of their names, in order
 * of first registration and without duplicates.
 */
#include "content/Registry.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/resources/Prefab.h"

namespace content {
namespace {
// A static inside a function exists from its first use, so registering during static
// initialisation works too.
std::vector<std::string>& Scenes() {
    static std::vector<std::string> names;
    return names;
}
std::vector<std::string>& Prefabs() {
    static std::vector<std::string> paths;
    return paths;
}
void Remember(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}
}  // namespace

void RegisterScene(std::string name, std::function<void()> build) {
    // The name is noted before std::move gives it away; afterwards it may be empty.
    Remember(Scenes(), name);
    engine::SceneManager::RegisterScene(std::move(name), std::move(build));
}

void RegisterPrefab(std::string path, std::function<void(engine::GameObject&)> build) {
    Remember(Prefabs(), path);
    engine::Prefab::Register(std::move(path), std::move(build));
}

const std::vector<std::string>& RegisteredScenes() { return Scenes(); }
const std::vector<std::string>& RegisteredPrefabs() { return Prefabs(); }

}  // namespace content
