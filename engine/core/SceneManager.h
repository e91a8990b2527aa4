#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

// Scenes are C++ builders registered by name. Loading one (single mode) destroys every object not kept
// across loads and builds the new scene at the end of the frame; its creation hooks run during the load.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder build);
    static bool IsRegistered(std::string_view name);
    static const Builder* FindBuilder(std::string_view name);

    // An unknown name logs an error and changes nothing.
    static void LoadScene(std::string_view name);
    // Completes once the new scene is built; null for an unknown name.
    static AsyncOperationPtr LoadSceneAsync(std::string_view name);

    static const std::string& GetActiveSceneName();
    // Raised after each load with the scene's name.
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
