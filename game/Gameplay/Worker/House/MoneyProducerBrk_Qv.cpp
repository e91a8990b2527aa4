/*
 * Grows a money pile on a one-second timer and pays it out when a character walks in while it is
 * collectable. Running changes go through SetCurrentValue, which redraws the text and announces
 * the amount.
 */
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"

#include "engine/core/GameObject.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

using foundation::BigNumber;

void MoneyProducerBrk_Qv::Start() {
    // Not reset: the first tick comes on the first frame the pile earns.
    timer = foundation::FixedCooldownTimer(1.f);
}

void MoneyProducerBrk_Qv::Update() {
    // IsActivated is tested first, so the timer is not called while the pile is inactive.
    if (!IsActivated || !timer.Call()) return;
    const auto* data = DataManagerBrk_Qv::Ins();
    const float mult = data ? data->MoneyMult : 0.f;
    // An income of 10 with a MoneyMult of 0.5 adds 15 per tick; without a data manager mult is 0
    // and the plain 10 is added.
    SetCurrentValue(CurrentValue() + (generateValue + generateValue * mult));
}

void MoneyProducerBrk_Qv::SetCurrentValue(const BigNumber& value) {
    currentValue = value;
    ShowValue();
    OnUpdateMoney.Invoke(currentValue);
}

void MoneyProducerBrk_Qv::Init(const BigNumber& money) {
    currentValue = money;
    ShowValue();
}

void MoneyProducerBrk_Qv::ShowValue() {
    if (moneyText) moneyText->text = "$" + currentValue.RoundString(1);
}

void MoneyProducerBrk_Qv::Activate(bool value) {
    IsActivated = value;
    if (moneyText) moneyText->gameObject().SetActive(value);
}

void MoneyProducerBrk_Qv::Collect() {
    if (CurrentValue() <= BigNumber(0.5)) return;
    OnCollect.Invoke();
    GameSound::Play(collectSounds);
    if (auto world = CurrentWorld::Get()) world->Get(CurrentValue(), 3);
    if (collectParticle) collectParticle->Play();
    // Clearing follows the payment, which reads CurrentValue. OnCollect listeners therefore still
    // find the full amount, OnCollected listeners an emptied pile.
    Clear();
    OnCollected.Invoke(*this);
}

void MoneyProducerBrk_Qv::OnCharacterEnter(engine::CharacterController&) {
    if (IsCollectable) Collect();
}

}  // namespace game
