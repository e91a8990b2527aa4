/*
 * Feeds the enter and exit events of several areas into one count, so overlapping areas raise a
 * single group enter and a single group exit.
 */
#include "variant/Scripts/InGame/Map/GroupPlayerTriggerArea_Qv.h"

namespace variant {

void GroupPlayerTriggerArea_Qv::Start() {
    for (const auto& area : areas) {
        if (!area) continue;
        subscriptions.push_back(
            area->OnPlayerEnterEvent.Subscribe([this](Player_Qv& p) { OnPlayerEnterArea(p); }));
        subscriptions.push_back(
            area->OnPlayerExitEvent.Subscribe([this](Player_Qv& p) { OnPlayerExitArea(p); }));
    }
}

void GroupPlayerTriggerArea_Qv::OnPlayerEnterArea(Player_Qv& player) {
    // Walking into A, on into B, out of A and out of B gives counts 1, 2, 1, 0.
    if (count <= 0) OnPlayerEnterGroup.Invoke(player);
    count += 1;
}

void GroupPlayerTriggerArea_Qv::OnPlayerExitArea(Player_Qv& player) {
    count -= 1;
    if (count <= 0) OnPlayerExitGroup.Invoke(player);
}

}  // namespace variant
