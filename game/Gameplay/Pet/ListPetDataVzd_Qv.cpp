#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"

namespace game {

void ListPetDataVzd_Qv::Deserialize(const engine::DataReader& reader) {
    ListBaseData::Deserialize(reader);
    reader.Read("Max", Max);
    auto self = std::static_pointer_cast<ListPetDataVzd_Qv>(weak_from_this().lock());
    if (!self) return;
    for (const auto& pet : Datas) {
        if (pet) pet->Manager = self;
    }
}

}  // namespace game
