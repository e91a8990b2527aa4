#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlay/AutoPlayer.h"
#include "app/GameOptions.h"
#include "app/Tally/RunTally.h"

namespace app {

// The game a run plays, the live one or the conveyor variant, and what differs between them: the scene
// it boots, the folder of its store and service output, its tally and its autoplay. The variant keeps
// its save in <save-dir>/variant: their saved keys overlap, and a variant run must never touch the live
// save.
class GameFamily {
public:
    explicit GameFamily(const GameOptions& options);

    const char* BootScene() const;
    // The store (prefs.db) and what the services are sent are kept here.
    const std::filesystem::path& SaveDir() const { return saveDir; }
    // Once the content is registered, before the boot scene is built: it counts from the boot on.
    std::unique_ptr<RunTally> MakeTally() const;
    AutoPlayer::Behaviours Behaviours() const;

private:
    bool playsVariant;
    std::filesystem::path saveDir;
    std::optional<std::string> autoplayWorld;
};

}  // namespace app
