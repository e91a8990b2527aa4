#pragma once

#include <memory>
#include <vector>

#include "variant/Scripts/Datas/Booster_Qv.h"
#include "variant/Scripts/Datas/JetpackBooster_Qv.h"
#include "variant/Scripts/Datas/ShieldBooster_Qv.h"
#include "variant/Scripts/Datas/SpeedBooster_Qv.h"
#include "variant/Scripts/Datas/VehicleBoosterTqo.h"

namespace content {

inline constexpr const char* kVariantJetpackBoosterData = "Datas/Variant/Boosters/Jetpack";
inline constexpr const char* kVariantHoverBikeBoosterData = "Datas/Variant/Boosters/HoverBike";
inline constexpr const char* kVariantShieldBoosterData = "Datas/Variant/Boosters/Shield";
inline constexpr const char* kVariantSpeedBoosterData = "Datas/Variant/Boosters/SpeedUp";

// The variant's booster assets, each loaded as its own kind (the loader makes the type it is asked for).
std::shared_ptr<variant::JetpackBooster_Qv> VariantJetpackBooster();
std::shared_ptr<variant::VehicleBoosterTqo> VariantHoverBikeBooster();
std::shared_ptr<variant::ShieldBooster_Qv> VariantShieldBooster();
std::shared_ptr<variant::SpeedBooster_Qv> VariantSpeedBooster();
// All four, in the order the HUD shows their count-downs.
std::vector<variant::Booster_Qv::Ptr> AllVariantBoosters();

}  // namespace content
