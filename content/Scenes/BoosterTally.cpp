/*
 * Keeps one counter that a booster event raises and the describe call reports as text.
 */
#include "content/Scenes/BoosterTally.h"

#include "engine/core/Event.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"

namespace content {

namespace {
int used = 0;
engine::Subscription onUse;
}  // namespace

void StartBoosterTally() {
    used = 0;
    // The subscription is stored outside the function, so it outlasts this call.
    onUse = game::BoosterManagerBrk_Qv::OnUseBooster.Subscribe([](game::BoosterBrk_Qv&, float) { ++used; });
}

void DescribeBoosterTally(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("boosters_used", std::to_string(used));
}

}  // namespace content
