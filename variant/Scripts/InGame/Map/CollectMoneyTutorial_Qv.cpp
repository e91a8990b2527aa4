/*
 * Runs a one-time guide to a money pile. Start subscribes to the producers unless the saved flag
 * says the guide is done, Update waits for a pile that is worth enough, ShowTutorial draws the
 * line to it, and CompleteTutorial saves the flag when that pile is collected. isShowing and
 * currentProducer tie these steps to a single pile.
 */
#include "variant/Scripts/InGame/Map/CollectMoneyTutorial_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"

namespace variant {

bool CollectMoneyTutorial_Qv::IsCompleted() {
    return foundation::PlayerPrefsExtension::GetBool(kCompletedKey, false);
}

void CollectMoneyTutorial_Qv::Start() {
    isCompleted = IsCompleted();
    if (isCompleted) {
        gameObject().SetActive(false);
        return;
    }
    for (const auto& producer : producers) {
        if (!producer) continue;
        // Each handler keeps its own producer, so CompleteTutorial can tell which pile was
        // collected.
        engine::Ref<MoneyProducer_Qv> watched = producer;
        collected.push_back(producer->OnCollected.Subscribe(
            [this, watched](MoneyProducer_Qv&) { CompleteTutorial(watched.get()); }));
    }
}

void CollectMoneyTutorial_Qv::Update() {
    if (isShowing || isCompleted) return;
    for (const auto& producer : producers) {
        // List order decides, not distance or worth: with a threshold of 50 and piles of 40, 60
        // and 90, the second is shown.
        if (producer && producer->CurrentValue() >= tutorialMoney) {
            ShowTutorial(*producer);
            return;
        }
    }
}

void CollectMoneyTutorial_Qv::ShowTutorial(MoneyProducer_Qv& producer) {
    currentProducer = &producer;
    isShowing = true;
    auto* line = foundation::PoolObjects::Ins().Spawn<game::TutorialLine_Qv>(
        lineTemplate, transform().position(), engine::Quaternion::Euler(90.f, 0.f, 0.f));
    if (!line) {
        engine::Debug::LogError("[CollectMoneyTutorial] " + gameObject().name() +
                                ": its line template is no guide line");
        return;
    }
    currentLine = line;
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    line->SetTarget(player ? &player->transform() : nullptr, &producer.transform());
}

void CollectMoneyTutorial_Qv::CompleteTutorial(MoneyProducer_Qv* producer) {
    // Collecting another pile, or any pile before the guide is shown, does not complete it.
    if (isCompleted || !producer || producer != currentProducer.get()) return;
    // Both the saved flag and isCompleted are set before the event, so a listener calling
    // IsCompleted already gets true.
    foundation::PlayerPrefsExtension::SetBool(kCompletedKey, true);
    isCompleted = true;
    OnCompleted.Invoke();
    if (!currentLine) return;
    currentLine->Recycle();
    currentLine.reset();
    gameObject().SetActive(false);
}

}  // namespace variant
