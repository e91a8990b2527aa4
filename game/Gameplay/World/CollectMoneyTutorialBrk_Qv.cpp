/*
 * Waits for one of the watched piles to reach tutorialMoney, draws a line from the player to it,
 * and finishes when that same pile is collected. Start either hides the object, if the saved flag
 * is set, or subscribes to every producer. Update then picks currentProducer once, and
 * CompleteTutorial, called by the collection event, checks against that choice before it saves,
 * removes the line and raises the reward event.
 */
#include "game/Gameplay/World/CollectMoneyTutorialBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayPlayerSeam.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"

namespace game {

void CollectMoneyTutorialBrk_Qv::Start() {
    // Kept in memory too, so the guide stays done should its object be shown again.
    isCompleted = foundation::PlayerPrefsExtension::GetBool(kCompletedKey, false);
    if (isCompleted) {
        gameObject().SetActive(false);
        return;
    }
    for (const auto& producer : producers) {
        if (!producer) continue;
        collected.push_back(
            producer->OnCollected.Subscribe([this](MoneyProducerBrk_Qv& p) { CompleteTutorial(p); }));
    }
}

void CollectMoneyTutorialBrk_Qv::Update() {
    if (isShowing || isCompleted) return;
    for (const auto& producer : producers) {
        // The first pile in list order wins, not the richest: with a threshold of 100 and piles of
        // 40, 120 and 300, the line goes to the second.
        if (!producer || !(producer->CurrentValue() >= tutorialMoney)) continue;
        currentProducer = producer;
        // Set before the spawn, so a bad template logs one error rather than one each frame. The
        // pile stays chosen, and collecting it still completes the guide.
        isShowing = true;
        TutorialLine_Qv* spawned = foundation::PoolObjects::Ins().Spawn<TutorialLine_Qv>(
            lineTemplate, transform().position(), engine::Quaternion::Euler(90.f, 0.f, 0.f));
        if (!spawned) {
            engine::Debug::LogError("[CollectMoneyTutorial] " + gameObject().name() +
                                    ": its line template is no guide line");
            return;
        }
        currentLine = spawned;
        engine::GameObject* player = GameplayPlayerSeam::PlayerObject();
        currentLine->SetTarget(player ? &player->transform() : nullptr, &producer->transform());
        return;
    }
}

void CollectMoneyTutorialBrk_Qv::CompleteTutorial(MoneyProducerBrk_Qv& producer) {
    // Collecting another pile, or any pile before one is chosen, does not count.
    if (isCompleted || !currentProducer || currentProducer.get() != &producer) return;
    foundation::PlayerPrefsExtension::SetBool(kCompletedKey, true);
    // Set before the reward event, so a collection raised by its listeners cannot pay twice.
    isCompleted = true;
    if (currentLine) currentLine->Recycle();
    currentLine.reset();
    GameplayManagerBrk_Qv::ClaimMoney.Invoke();
    gameObject().SetActive(false);
}

}  // namespace game
