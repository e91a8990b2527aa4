/*
 * Keeps a running play-time total in the player prefs and logs an analytics event as it passes
 * minute marks. Start takes the clock baseline and drops marks that the saved total already
 * covers. Each timer poll then adds the clock time since the last poll and passes the new total
 * through SetPlayTime, which saves it, tests the next mark and tells listeners.
 */
#include "game/Manager/GameplayTime_Qv.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/Level/GameAnalytics.h"

namespace game {

float GameplayTime_Qv::PlayTime() {
    return foundation::PlayerPrefsExtension::GetFloat(kPlayTimeKey, 0.f, 0.f,
                                                      std::numeric_limits<float>::max());
}

void GameplayTime_Qv::SetPlayTime(float seconds) {
    engine::PlayerPrefs::SetFloat(kPlayTimeKey, seconds);
    CheckEngagement(seconds);
    OnUpdatePlayTime.Invoke(seconds);
}

float GameplayTime_Qv::time() { return engine::Time::unscaledTime(); }

void GameplayTime_Qv::Start() {
    lastTime = time();
    const float saved = PlayTime();
    std::erase_if(engagementTimes, [saved](int mark) { return saved >= static_cast<float>(mark) * 60.f; });
}

void GameplayTime_Qv::Update() {
    if (!updateTimer.Call()) return;
    const float now = time();
    // The timer decides when to add, not how much: lastTime moves just when a poll adds, so time
    // between polls is never lost.
    SetPlayTime(PlayTime() + (now - lastTime));
    lastTime = now;
}

void GameplayTime_Qv::CheckEngagement(float total) {
    // Looks at the front mark alone, so the list must be in ascending order. With marks 5 and 10,
    // a total of 301 seconds passes 300 and logs 5. One call logs at most one mark, so a jump past
    // both leaves 10 for the next call.
    if (engagementTimes.empty() || total <= static_cast<float>(engagementTimes.front()) * 60.f) return;
    const int mark = engagementTimes.front();
    engagementTimes.erase(engagementTimes.begin());
    GameAnalytics::LogWithMode("player_engagement_time", {{"minute", std::to_string(mark)}});
}

}  // namespace game
