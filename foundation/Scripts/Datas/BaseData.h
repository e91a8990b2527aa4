#pragma once

#include <string>
#include <string_view>

#include "engine/resources/ScriptableObject.h"
#include "engine/ui/Sprite.h"

namespace foundation {

// Root of every designer data asset: identity and display fields. Loaded from JSON, shared, read-only.
class BaseData : public engine::ScriptableObject {
public:
    std::string ID;
    std::string Name;
    std::string Description;
    int SortPriority = 0;
    engine::Sprite Avatar;  // JSON: the sprite's name

    bool HasSameID(const BaseData& data) const { return ID == data.ID; }
    bool HasSameID(std::string_view compareID) const { return ID == compareID; }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace foundation
