#pragma once

#include <memory>
#include <string>

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

// Every world, with the saved selection.
class ListWorldDataBrk_Qv : public foundation::ListBaseData<WorldDataBrk_Qv> {
public:
    std::shared_ptr<WorldDataBrk_Qv> defaultWorld;
    std::string selected_id_key = "selected_world_id";

    std::string SelectedWorldID() const;
    void SetSelectedWorldID(const std::string& id);
    // The selected world; null when the selection names no world of the list.
    std::shared_ptr<WorldDataBrk_Qv> GetCurrentWorld() const;
    // The selected world, or `defaultWorld` (logged once) when a saved selection names a world that is
    // gone. The saved selection is kept: a later update that brings the world back finds it again.
    std::shared_ptr<WorldDataBrk_Qv> GetCurrentWorldOrDefault() const;

    // Refuses a `defaultWorld` that is not one of the list's worlds.
    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
