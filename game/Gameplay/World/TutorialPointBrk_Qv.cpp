/*
 * Takes a line from the pool on Show and gives it back on Hide, with currentLine as the only
 * record of being shown. Update sets both ends again every frame, so the line picks up a player
 * who appears later.
 */
#include "game/Gameplay/World/TutorialPointBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void TutorialPointBrk_Qv::Show() {
    // A repeated Show keeps the line it has; a second spawn would lose track of the first.
    if (currentLine) return;
    TutorialLine_Qv* spawned =
        foundation::PoolObjects::Ins().Spawn<TutorialLine_Qv>(lineTemplate, &transform());
    if (!spawned) {
        engine::Debug::LogError("[TutorialPoint] " + gameObject().name() +
                                ": its line template is no guide line");
        return;
    }
    // Lies flat on the ground.
    spawned->transform().SetLocalEulerAngles(90.f, 0.f, 0.f);
    currentLine = spawned;
}

void TutorialPointBrk_Qv::Hide() {
    if (currentLine) currentLine->Recycle();
    // Dropped after recycling, so this point no longer steers a line the pool may hand to someone
    // else.
    currentLine.reset();
}

void TutorialPointBrk_Qv::Update() {
    if (!currentLine) return;
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    // Without a player the start is null, and the line draws nothing.
    currentLine->SetTarget(player ? &player->transform() : nullptr, &transform());
}

}  // namespace game
