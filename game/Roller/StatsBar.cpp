/*
 * Writes the stat's level into a text at start and again whenever a level event carries this
 * stat's ID.
 */
#include "game/Roller/StatsBar.h"

namespace game {

void StatsBar::Start() {
    ChangeValue();
    onChangeLevel = StatsData::OnChangeLevel.Subscribe(
        [this](const std::string& id, int level) { ChangeLevel(id, level); });
}

void StatsBar::ChangeValue(int /*unused*/) {
    // The number comes from the saved level, not from the argument.
    if (stats && valueText) valueText->text = std::to_string(stats->Level());
}

void StatsBar::ChangeLevel(const std::string& id, int level) {
    if (stats && stats->HasSameID(id)) ChangeValue(level);
}

}  // namespace game
