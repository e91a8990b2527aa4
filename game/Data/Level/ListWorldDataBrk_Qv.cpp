/*
 * Turns the saved world ID into a world of the list. The ID is read from the preferences at each
 * lookup, under a key that the list's JSON can set, and the default world's ID stands in when
 * nothing is saved.
 */
#include "game/Data/Level/ListWorldDataBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace game {

std::string ListWorldDataBrk_Qv::SelectedWorldID() const {
    return engine::PlayerPrefs::GetString(selected_id_key, defaultWorld ? defaultWorld->ID : std::string());
}

// The ID isn't checked against the list here; an unknown one shows up at the next lookup, as a
// null from GetCurrentWorld.
void ListWorldDataBrk_Qv::SetSelectedWorldID(const std::string& id) {
    engine::PlayerPrefs::SetString(selected_id_key, id);
}

std::shared_ptr<WorldDataBrk_Qv> ListWorldDataBrk_Qv::GetCurrentWorld() const {
    return GetData(SelectedWorldID());
}

std::shared_ptr<WorldDataBrk_Qv> ListWorldDataBrk_Qv::GetCurrentWorldOrDefault() const {
    if (auto world = GetCurrentWorld()) return world;
    const std::string selected = SelectedWorldID();
    foundation::PlayerPrefsExtension::ReportUnreadable(
        selected_id_key, selected, "names no world",
        "the default world '" + (defaultWorld ? defaultWorld->ID : std::string()) + "'");
    // Still null when the list has no default world, so callers have to check.
    return defaultWorld;
}

void ListWorldDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    ListBaseData::Deserialize(reader);
    reader.Read("defaultWorld", defaultWorld);
    reader.Read("selected_id_key", selected_id_key);
    // The base class has to load the list first, since Has looks the ID up in it. A list without a
    // default world passes.
    if (defaultWorld && !Has(defaultWorld->ID)) {
        reader.Fail(reader.Field("defaultWorld"),
                    "is not one of the list's worlds ('" + defaultWorld->ID + "')");
    }
}

}  // namespace game
