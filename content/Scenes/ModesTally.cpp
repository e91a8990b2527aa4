#include "content/Scenes/ModesTally.h"

#include <map>

#include "engine/core/Event.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Roller/StatsData.h"

namespace content {

namespace {
int bought = 0;
// The last level seen of each counter, so only a rise counts as a purchase.
std::map<std::string, int> levels;
engine::Subscription onStats;
engine::Subscription onJumpWq;
engine::Subscription onSpeedWq;

void Rise(const std::string& key, int level) {
    const auto it = levels.find(key);
    const int before = it != levels.end() ? it->second : game::ReadSavedLevel(key);
    if (level > before) ++bought;
    levels[key] = level;
}

void SeenSaved(const std::string& key) { levels[key] = game::ReadSavedLevel(key); }
}  // namespace

void StartModesTally() {
    bought = 0;
    levels.clear();
    // Stat levels are seen after their write: what they rose from is what the store held at the start.
    for (const char* id : {"speed", "jump"}) SeenSaved(std::string("stats_level_") + id);
    SeenSaved("jump_values_wq");
    SeenSaved("speed_values_wq");
    onStats = game::StatsData::OnChangeLevel.Subscribe(
        [](const std::string& id, int level) { Rise("stats_level_" + id, level); });
    onJumpWq = game::DataManagerBrk_Qv::OnChangeJumpWq.Subscribe([] {
        if (const auto* data = game::DataManagerBrk_Qv::Ins()) Rise("jump_values_wq", data->JumpWq());
    });
    onSpeedWq = game::DataManagerBrk_Qv::OnChangeSpeedWq.Subscribe([] {
        if (const auto* data = game::DataManagerBrk_Qv::Ins()) Rise("speed_values_wq", data->SpeedWq());
    });
}

void DescribeModesTally(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("upgrades_bought", std::to_string(bought));
}

}  // namespace content
