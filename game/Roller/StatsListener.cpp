/*
 * Keeps a copy of the stat's current value for the player and passes it on through OnChangeValue,
 * at start and after each level event for its stat.
 */
#include "game/Roller/StatsListener.h"

#include "engine/math/Mathf.h"

namespace game {

void StatsListener::Start() {
    UpdateValue();
    onChangeLevel = StatsData::OnChangeLevel.Subscribe(
        [this](const std::string& id, int level) { OnChangeStats(id, level); });
}

int StatsListener::GetLevel() const { return stats ? stats->Level() : 0; }

float StatsListener::GetValue(bool getDefault) const {
    // The default is baseValue, which is what the stat is worth at level 0.
    if (getDefault) return stats ? stats->baseValue : value;
    return value;
}

// Without a stat the template's value stands.
void StatsListener::UpdateValue() {
    if (!stats) return;
    value = stats->GetValue();
    // Both fields are set before the event, so a handler reading either sees the new value.
    intValue = engine::Mathf::RoundToInt(value);
    OnChangeValue.Invoke(value);
}

void StatsListener::OnChangeStats(const std::string& id, int /*level*/) {
    if (stats && stats->HasSameID(id)) UpdateValue();
}

}  // namespace game
