/*
 * Fills the shared identity and display fields from a data reader, resolving the avatar's name to
 * a sprite.
 */
#include "foundation/Scripts/Datas/BaseData.h"

#include "engine/resources/DataReader.h"

namespace foundation {

void BaseData::Deserialize(const engine::DataReader& reader) {
    reader.Read("ID", ID);
    reader.Read("Name", Name);
    reader.Read("Description", Description);
    reader.Read("SortPriority", SortPriority);
    std::string avatar;
    reader.Read("Avatar", avatar);
    // An empty name keeps the current Avatar.
    if (!avatar.empty()) Avatar = engine::Sprite::Named(avatar);
}

}  // namespace foundation
