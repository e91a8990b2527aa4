/*
 * Fills the list of names from the Names field of its data.
 */
#include "foundation/Scripts/Ultilities/NameDatas.h"

#include "engine/resources/DataReader.h"

namespace ZdBot {

void NameDatas::Deserialize(const engine::DataReader& reader) { reader.Read("Names", Names); }

}  // namespace ZdBot
