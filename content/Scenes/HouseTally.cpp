/*
 * Reports one running total and one live figure: collections are counted by an event handler from
 * the start call on, while seated workers are read from the player's house whenever the summary is
 * described.
 */
#include "content/Scenes/HouseTally.h"

#include "engine/core/Event.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

namespace content {

namespace {
int collected = 0;
engine::Subscription onCollect;
}  // namespace

void StartHouseTally() {
    collected = 0;
    onCollect = game::MoneyProducerBrk_Qv::OnCollect.Subscribe([] { ++collected; });
}

void DescribeHouseTally(std::vector<std::pair<std::string, std::string>>& out) {
    const game::GameplayManagerBrk_Qv* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    // With no gameplay manager or no player house yet, the figure is still written, as 0.
    out.emplace_back("seated", home ? std::to_string(home->GetUsingSlots().size()) : "0");
    out.emplace_back("collected", std::to_string(collected));
}

}  // namespace content
