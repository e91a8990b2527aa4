/*
 * Stores the selected world's ID in PlayerPrefs and resolves it to a world of this list.
 */
#include "variant/Scripts/Datas/ListWorldData_Qv.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace variant {

// With nothing saved this gives the first world's ID without storing it, so a fresh player follows
// whichever world is listed first.
std::string ListWorldData_Qv::SelectedWorldID() const {
    const std::string first = !Datas.empty() && Datas.front() ? Datas.front()->ID : std::string();
    return engine::PlayerPrefs::GetString(selected_id_key, first);
}

void ListWorldData_Qv::SetSelectedWorldID(const std::string& id) {
    engine::PlayerPrefs::SetString(selected_id_key, id);
}

std::shared_ptr<WorldData_Qv> ListWorldData_Qv::GetCurrentWorld() const {
    const std::string id = SelectedWorldID();
    // A match returns before the warning, which is thus logged only for an ID the list lacks.
    if (auto world = GetData(id)) return world;
    if (Datas.empty()) return nullptr;
    engine::Debug::LogWarningFormat("[Worlds] the saved world '{}' is not in '{}'; playing '{}'", id, ID,
                                    Datas.front() ? Datas.front()->ID : std::string("-"));
    return Datas.front();
}

}  // namespace variant
