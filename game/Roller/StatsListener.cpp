#include "game/Roller/StatsListener.h"

#include "game/Data/Level/SavedLevel.h"

namespace game {

int StatsListener::GetLevel() const { return ReadSavedLevel(LevelKey()); }

}  // namespace game
