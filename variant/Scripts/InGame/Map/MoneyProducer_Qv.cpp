/*
 * Grows a money pile on a timer and pays it out. Update adds income through SetCurrentValue, which
 * stores, shows and announces the new amount. The pad's enter event and Collect both go through
 * CollectPile, which pays the current world, empties the pile and then raises OnCollected.
 */
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"

namespace variant {
namespace {
constexpr int kCoinIcons = 3;
}  // namespace

void MoneyProducer_Qv::Start() {
    if (triggerArea) {
        onEnter = triggerArea->OnPlayerEnterEvent.Subscribe([this](Player_Qv&) {
            if (!IsCollectable) return;
            // Copied first because CollectPile sets currentValue to zero, and the event has to
            // report the amount paid.
            const foundation::BigNumber pile = currentValue;
            if (CollectPile()) OnPadCollected.Invoke(pile);
        });
    }
    onUnlockPet = DataManager_Qv::UnlockPet.Subscribe([this] { MoneyBonus(); });
    timer = foundation::FixedCooldownTimer(kTickSeconds);
}

void MoneyProducer_Qv::Update() {
    // The timer is not asked while the pile is inactive, because the first test ends the
    // condition.
    if (!IsActivated || !timer.Call()) return;
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    const double multiplier = gameplay ? gameplay->IncomeMultiplier : 0.0;
    // Both bonuses are taken from the base income and do not compound: income 10, multiplier 0.5
    // and multyValue 20 add 10 + 5 + 2 = 17 a tick.
    SetCurrentValue(currentValue + generateValue + generateValue * multiplier +
                    generateValue * (static_cast<double>(multyValue) / 100.0));
}

void MoneyProducer_Qv::SetCurrentValue(const foundation::BigNumber& value) {
    currentValue = value;
    ShowValue();
    OnUpdateMoney.Invoke(currentValue);
}

void MoneyProducer_Qv::Init(const foundation::BigNumber& money) {
    currentValue = money;
    ShowValue();
}

void MoneyProducer_Qv::SetIncome(int workerRarity, const foundation::BigNumber& income) {
    rarity = workerRarity;
    generateValue = income;
}

void MoneyProducer_Qv::Activate(bool on) {
    if (moneyText) moneyText->gameObject().SetActive(on);
    IsActivated = on;
}

// Unlike the pad, this ignores IsCollectable and does not raise OnPadCollected.
void MoneyProducer_Qv::Collect() { CollectPile(); }

bool MoneyProducer_Qv::CollectPile() {
    // A pile of exactly 0.5 is still left; the test comes before the sound, so stepping on an
    // empty pile is silent.
    if (currentValue <= foundation::BigNumber(kCollectFloor)) return false;
    const auto world = WorldLoader_Qv::CurrentWorld();
    if (!world) {
        engine::Debug::LogWarningFormat("[MoneyProducer] '{}': no current world to pay into", name());
        return false;
    }
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(collectSound);
    const foundation::BigNumber paid = currentValue;
    world->Get(paid, kCoinIcons);
    if (collectParticle) collectParticle->Play();
    // The zero goes through the setter so OnUpdateMoney listeners hear of it, and OnCollected
    // listeners then find the pile already empty.
    SetCurrentValue(foundation::BigNumber(0));
    OnCollected.Invoke(*this);
    return true;
}

void MoneyProducer_Qv::ShowValue() {
    if (moneyText) moneyText->text = fmt::format("${}", currentValue.ToString());
}

}  // namespace variant
