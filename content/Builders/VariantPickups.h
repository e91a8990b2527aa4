#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "variant/Scripts/Datas/Booster_Qv.h"

namespace content {

inline constexpr const char* kVariantPickupsName = "Pickups";

// Where a world's pickup points stand, on the open ground between the conveyor and the road.
struct VariantPickupsLayout {
    struct BoosterPoint {
        variant::Booster_Qv::Ptr booster;
        engine::Vector3 position;
    };
    std::vector<BoosterPoint> boosters;  // a point a booster
    engine::Vector3 vehiclePoint;        // the gift point showing the hover bike
    const char* skin = "";               // the skin point's skin, by ID in the skin list
    engine::Vector3 skinPoint;
};

// "Pickups": the booster points, each with its get button and its time; the vehicle gift point; and the
// skin point with its two payment buttons, the remote switch choosing between them.
void BuildVariantPickups(const VariantPickupsLayout& layout);

}  // namespace content
