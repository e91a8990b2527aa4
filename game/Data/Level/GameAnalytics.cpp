/*
 * Passes events to the analytics logger, which is looked up at each call.
 */
#include "game/Data/Level/GameAnalytics.h"

#include <utility>

#include "game/Data/Level/CurrentWorld.h"
#include "publisher/Analytics/FirebaseLogger.h"

namespace game {

void GameAnalytics::Log(const std::string& name, Parameters parameters) {
    if (auto* logger = publisher::FirebaseLogger::Ins()) logger->LogEvent(name, std::move(parameters));
}

void GameAnalytics::LogWithMode(const std::string& name, Parameters parameters) {
    auto* logger = publisher::FirebaseLogger::Ins();
    if (!logger) return;
    // Added only after the logger check, so the world isn't asked for its mode when the event goes
    // nowhere.
    parameters.emplace_back("mode", CurrentWorld::ModeName());
    logger->LogEvent(name, std::move(parameters));
}

}  // namespace game
