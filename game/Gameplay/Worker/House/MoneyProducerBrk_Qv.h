#pragma once

#include <vector>

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"

namespace game {

// The money pile beside a slot: grows once a second by the seated worker's income while active, and
// pays into the current world's money when collected.
class MoneyProducerBrk_Qv : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    foundation::BigNumber generateValue;
    engine::Ref<engine::TextMesh> moneyText;
    engine::Ref<engine::ParticleSystem> collectParticle;
    std::vector<engine::AudioClipPtr> collectSounds;
    foundation::FixedCooldownTimer timer;
    bool IsCollectable = false;
    bool IsActivated = false;

    // Every write of CurrentValue, with the new amount.
    engine::Event<const foundation::BigNumber&> OnUpdateMoney;
    engine::Event<MoneyProducerBrk_Qv&> OnCollected;
    // Any pile of any house was collected.
    static inline engine::Event<> OnCollect;

    const foundation::BigNumber& CurrentValue() const { return currentValue; }
    void SetCurrentValue(const foundation::BigNumber& value);

    // A restored or emptied amount: shown, but not announced, so it is not written back.
    void Init(const foundation::BigNumber& money);
    void SetIncome(const foundation::BigNumber& income) { generateValue = income; }
    void Activate(bool value);
    void Clear() { SetCurrentValue(foundation::BigNumber(0)); }
    void Collect();

    void OnCharacterEnter(engine::CharacterController& character) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowValue();

    foundation::BigNumber currentValue;
};

}  // namespace game
