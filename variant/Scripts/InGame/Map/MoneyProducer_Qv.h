#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"

namespace engine {
class ParticleSystem;
class TextMesh;
}  // namespace engine

namespace variant {

class PlayerTriggerArea_Qv;

// The money pile of a slot: while active it grows once a second of game time by the seated worker's
// income; the player collects it into the world's money by stepping on its pad, when it is his.
// Every assignment of the pile is announced (the slot saver writes it); Init shows an amount silently.
class MoneyProducer_Qv : public engine::Component {
public:
    static constexpr float kTickSeconds = 1.f;
    static constexpr double kCollectFloor = 0.5;  // piles at most this are left lying

    foundation::BigNumber generateValue;
    int rarity = 0;  // stored, not read
    engine::Ref<engine::TextMesh> moneyText;
    engine::Ref<engine::TextMesh> moneyBonusText;  // not used
    engine::Ref<PlayerTriggerArea_Qv> triggerArea;
    engine::Ref<engine::ParticleSystem> collectParticle;
    engine::AudioClipPtr collectSound;
    foundation::FixedCooldownTimer timer{kTickSeconds};
    bool IsCollectable = false;
    bool IsActivated = false;
    float multyValue = 0.f;  // extra income, in percent

    engine::Event<const foundation::BigNumber&> OnUpdateMoney;
    engine::Event<MoneyProducer_Qv&> OnCollected;
    // The player stepped on a pad and collected its pile, of this amount.
    static inline engine::Event<const foundation::BigNumber&> OnPadCollected;

    const foundation::BigNumber& CurrentValue() const { return currentValue; }
    void SetCurrentValue(const foundation::BigNumber& value);
    void Init(const foundation::BigNumber& money);
    void SetIncome(int workerRarity, const foundation::BigNumber& income);
    void Activate(bool on);
    void Collect();
    void Clear() { SetCurrentValue(foundation::BigNumber(0)); }
    void MoneyBonus() {}

protected:
    void Start() override;
    void Update() override;

private:
    void ShowValue();
    bool CollectPile();  // whether it paid

    foundation::BigNumber currentValue;
    engine::Subscription onEnter;
    engine::Subscription onUnlockPet;
};

}  // namespace variant
