/*
 * Loads booster assets by their fixed resource paths and gathers those that load into one list of
 * their common base pointer.
 */
#include "content/Builders/VariantBoosters.h"

#include "engine/resources/Resources.h"

namespace content {

std::shared_ptr<variant::JetpackBooster_Qv> VariantJetpackBooster() {
    return engine::Resources::Load<variant::JetpackBooster_Qv>(kVariantJetpackBoosterData);
}
std::shared_ptr<variant::VehicleBoosterTqo> VariantHoverBikeBooster() {
    return engine::Resources::Load<variant::VehicleBoosterTqo>(kVariantHoverBikeBoosterData);
}
std::shared_ptr<variant::ShieldBooster_Qv> VariantShieldBooster() {
    return engine::Resources::Load<variant::ShieldBooster_Qv>(kVariantShieldBoosterData);
}
std::shared_ptr<variant::SpeedBooster_Qv> VariantSpeedBooster() {
    return engine::Resources::Load<variant::SpeedBooster_Qv>(kVariantSpeedBoosterData);
}

std::vector<variant::Booster_Qv::Ptr> AllVariantBoosters() {
    std::vector<variant::Booster_Qv::Ptr> all;
    // Each asset is loaded through its own typed function and only then turned into the base
    // pointer, since the requested type decides what the loader makes.
    for (variant::Booster_Qv::Ptr booster : {variant::Booster_Qv::Ptr(VariantJetpackBooster()),
                                             variant::Booster_Qv::Ptr(VariantHoverBikeBooster()),
                                             variant::Booster_Qv::Ptr(VariantShieldBooster()),
                                             variant::Booster_Qv::Ptr(VariantSpeedBooster())}) {
        // An asset that comes back null is left out, so positions shift: without the hover bike,
        // the shield is at index 1.
        if (booster) all.push_back(std::move(booster));
    }
    return all;
}

}  // namespace content
