#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Data/Level/GameMode.h"

namespace game {

class WorldDataBrk_Qv;

// Replaces the loaded world scene by another world's, holds the world being loaded or played for
// everyone else, and tells the game when a world begins and ends loading. It lives on the boot scene's
// persistent managers, so only the world scene is replaced.
class WorldLoaderBrk_Qv : public foundation::Singleton<WorldLoaderBrk_Qv> {
public:
    using WorldPtr = std::shared_ptr<WorldDataBrk_Qv>;

    bool IsInitialized = false;
    WorldPtr currentWorld;

    static inline engine::Event<> OnLoadWorldStart;
    static inline engine::Event<> OnLoadedNewWorld;
    static inline engine::Event<const WorldPtr&> OnLoadWorldComplete;

    // The load routine; run it on the loader. A load asked while another runs, or of a world whose scene
    // is not in the game, is refused with an error and changes nothing (the finish action does not run).
    engine::Routine IELoadWorld(WorldPtr world, std::function<void()> finish);
    void LoadWorld(WorldPtr world, std::function<void()> finish = nullptr);
    bool IsLoading() const { return loading; }

    // The world-change screen, from the second load of a run on; the boot screen covers the first.
    void ShowLoadGUI();
    void CloseLoadGUI();

    // The current world, or null when there is no loader or no world yet.
    static WorldPtr CurrentWorld();
    // The current world's mode; `LvMode` (the enumeration's first value) without a world.
    static GameMode CurrentMode();

protected:
    void SetUp() override;

private:
    bool CanLoad(const WorldPtr& world) const;

    bool loading = false;
};

}  // namespace game
