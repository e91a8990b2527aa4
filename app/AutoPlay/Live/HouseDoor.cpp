/*
 * Picks the next point on a walk into a house: the target itself from inside the walls, otherwise
 * a porch point and then the door. The porch flag lasts between calls, so the answer depends on
 * earlier positions too.
 */
#include "app/AutoPlay/Live/HouseDoor.h"

#include <cmath>

#include "app/AutoPlay/Reading.h"
#include "content/Prefabs/Prefabs.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

namespace app::live {
namespace {
constexpr float kPorch = 3.f;     // metres in front of a door
constexpr float kArrived = 1.5f;  // metres from a target
}  // namespace

engine::Vector3 HouseDoor::WayIn(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at,
                                 const engine::Vector3& target) {
    return Inside(house, at) ? target : Doorway(house, at);
}

bool HouseDoor::Inside(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at) {
    // In the house's own frame, so the square test also fits a turned house.
    const engine::Vector3 local = house.transform().InverseTransformPoint(at);
    return std::abs(local.x) < content::kWorkerHouseSize * 0.5f &&
           std::abs(local.z) < content::kWorkerHouseSize * 0.5f;
}

engine::Vector3 HouseDoor::Doorway(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at) {
    const engine::Vector3 door = house.StartPoint->position();
    engine::Vector3 out = door - house.transform().position();
    out.y = 0.f;
    const float length = std::sqrt(out.x * out.x + out.z * out.z);
    if (length < 1e-3f) return door;
    const engine::Vector3 porch = door + out * (kPorch / length);
    // Reached within 1.5 m, forgotten beyond 4.5 m, kept in between: the door is 3 m from the
    // porch, so walking on to it does not send him back.
    if (Flat(at, porch) > kPorch + kArrived) atPorch = false;
    if (Flat(at, porch) < kArrived) atPorch = true;
    return atPorch ? door : porch;
}

}  // namespace app::live
