/*
 * Mounts the booster's vehicle on the player's body when a boost starts and takes it off when it
 * ends, provided that same vehicle is still mounted. Both directions share one body lookup, which
 * logs and returns null for a player without a body, so nothing is mounted or removed then.
 */
#include "variant/Scripts/Datas/JetpackBooster_Qv.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

namespace variant {
namespace {
CharacterGraphic_Qv* BodyOf(Player_Qv& player) {
    CharacterGraphic_Qv* body = player.Graphic();
    if (!body) engine::Debug::LogErrorFormat("[JetpackBooster] the player '{}' has no body", player.name());
    return body;
}
}  // namespace

void JetpackBooster_Qv::Boost(Player_Qv& player) {
    if (!Vehicle) {
        engine::Debug::LogErrorFormat("[JetpackBooster] '{}' names no vehicle", ID);
        return;
    }
    if (CharacterGraphic_Qv* body = BodyOf(player)) body->SetVehicle(Vehicle);
}

void JetpackBooster_Qv::RemoveBoost(Player_Qv& player) {
    CharacterGraphic_Qv* body = BodyOf(player);
    // Another booster's vehicle mounted since stays: its own end takes it off.
    if (body && Vehicle && body->CurrentVehicle == Vehicle) body->RemoveVehicle();
}

void JetpackBooster_Qv::Deserialize(const engine::DataReader& reader) {
    Booster_Qv::Deserialize(reader);
    // Starts null, so Vehicle ends up null unless the read fills it.
    std::shared_ptr<VehicleData_Qv> vehicle;
    reader.Read("Vehicle", vehicle);
    Vehicle = vehicle;
}

}  // namespace variant
