/*
 * Passes the variant's events to the Firebase logger, adding the live game's mode when a live
 * world is loaded.
 */
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/Data/Level/GameMode.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "publisher/Analytics/FirebaseLogger.h"

namespace variant {

// Without a logger the event is dropped with a warning; it is not queued for later.
void VariantAnalytics::Log(std::string_view name, Parameters parameters) {
    if (auto* logger = publisher::FirebaseLogger::Ins()) {
        logger->LogEvent(name, std::move(parameters));
    } else {
        engine::Debug::LogWarningFormat("[Analytics] no analytics logger; '{}' is not sent", name);
    }
}

void VariantAnalytics::LogWithMode(std::string_view name, Parameters parameters) {
    // The world is checked before the mode is asked for, so the parameter list stays as given when
    // there is none.
    if (game::WorldLoaderBrk_Qv::CurrentWorld())
        parameters.emplace_back("mode", std::string(game::ToString(game::WorldLoaderBrk_Qv::CurrentMode())));
    Log(name, std::move(parameters));
}

}  // namespace variant
