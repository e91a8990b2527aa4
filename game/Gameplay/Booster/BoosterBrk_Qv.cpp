#include "game/Gameplay/Booster/BoosterBrk_Qv.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

int BoosterBrk_Qv::Quantity() const { return engine::PlayerPrefs::GetInt(QuantityKey(), 0); }

void BoosterBrk_Qv::SetQuantity(int value) {
    engine::PlayerPrefs::SetInt(QuantityKey(), value);
    OnUpdateQuantity.Invoke(ID, value);
}

void BoosterBrk_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("ModelTemplate", ModelTemplate);
}

void ShieldBoosterBrk_Qv::Boost(PlayerBrk_Qv& player) { player.ToggleShield(true); }
void ShieldBoosterBrk_Qv::RemoveBoost(PlayerBrk_Qv& player) { player.ToggleShield(false); }

}  // namespace game
