#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace variant {

class WorldData_Qv;

// Loads a variant world's scene in place of the one loaded, parking the player meanwhile, and holds the
// world being loaded or played. It lives on the boot scene's persistent managers.
class WorldLoader_Qv : public foundation::Singleton<WorldLoader_Qv> {
public:
    using WorldPtr = std::shared_ptr<WorldData_Qv>;

    // From the end of the first load on; from then every load shows the load popup.
    bool IsInitialized = false;
    WorldPtr currentWorld;  // set at the start of each load

    static inline engine::Event<> OnLoadWorldStart;
    static inline engine::Event<> OnLoadedNewWorld;
    static inline engine::Event<const WorldPtr&> OnLoadWorldComplete;

    // Refuses, with an error and nothing changed, no world or a world whose scene the game lacks.
    engine::Routine IELoadWorld(WorldPtr world, std::function<void()> finish);
    void LoadWorld(WorldPtr world, std::function<void()> finish = nullptr);
    void ShowLoadGUI();
    void CloseLoadGUI();

    // The current world; null without a loader or before the first load.
    static WorldPtr CurrentWorld();
};

}  // namespace variant
