#pragma once

#include <memory>
#include <string>

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"

namespace variant {

// Every variant world, with the saved selection (the first world until one is chosen).
class ListWorldData_Qv : public foundation::ListBaseData<WorldData_Qv> {
public:
    std::string selected_id_key = "selected_world_id";

    std::string SelectedWorldID() const;
    void SetSelectedWorldID(const std::string& id);
    // The selected world. A saved selection that names no world of the list (one no longer shipped) gives
    // the first world, logged; the selection itself is kept, so a later update that brings the world back
    // finds it again. Null only for an empty list.
    std::shared_ptr<WorldData_Qv> GetCurrentWorld() const;
};

}  // namespace variant
