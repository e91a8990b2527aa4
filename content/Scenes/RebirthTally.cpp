/*
 * Keeps one counter that each rebirth claim event raises; the start call zeroes it and subscribes,
 * and the describe call writes it out.
 */
#include "content/Scenes/RebirthTally.h"

#include "engine/core/Event.h"
#include "game/Gameplay/Rebirth/RebirthData_Qv.h"

namespace content {

namespace {
int claimed = 0;
engine::Subscription onClaimed;
}  // namespace

void StartRebirthTally() {
    claimed = 0;
    onClaimed = game::RebirthData_Qv::OnClaimed.Subscribe([] { ++claimed; });
}

void DescribeRebirthTally(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("rebirths", std::to_string(claimed));
}

}  // namespace content
