/*
 * Maps scene names to builder functions and turns a load by name into a request to the current
 * Runtime, so a builder must be registered before the load that names it, and registering a name
 * again replaces its builder.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// The function-local static is built on first use, so registration also works during static
// initialization; std::less<> allows look-ups by string_view.
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    static std::map<std::string, SceneManager::Builder, std::less<>> scenes;
    return scenes;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder build) {
    Registry()[std::move(name)] = std::move(build);
}

bool SceneManager::IsRegistered(std::string_view name) { return FindBuilder(name) != nullptr; }

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string_view name) { LoadSceneAsync(name); }

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name) {
    const Builder* build = FindBuilder(name);
    if (!build) {
        Debug::LogErrorFormat("Scene '{}' is not registered", name);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    std::string sceneName(name);
    // The callback holds its own copies because it outlives this call. Listeners of sceneLoaded
    // run before the operation completes.
    Runtime::Current().RequestSceneLoad(sceneName, *build, [operation, sceneName] {
        sceneLoaded().Invoke(sceneName);
        operation->Complete();
    });
    return operation;
}

const std::string& SceneManager::GetActiveSceneName() { return Runtime::Current().ActiveSceneName(); }

Event<const std::string&>& SceneManager::sceneLoaded() {
    static Event<const std::string&> event;
    return event;
}

}  // namespace engine
