#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World/TutorialPointBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game {

class HouseLockerBrk_Qv;

// Points at the house's lock pad once the player has earned enough, until he first steps on it. Its house's
// toggler group switches it, so only the player's house shows it.
class LockHouseTutorialBrk_Qv : public BaseToggler_Qv, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    static constexpr const char* kCompletedKey = "completed_lock_house_tutorial";

    foundation::BigNumber tutorialMoney;
    engine::Ref<TutorialPointBrk_Qv> tutorial;
    engine::Ref<HouseLockerBrk_Qv> locker;
    bool canShow = false;
    bool isCompleted = false;

    void SetState(bool isOpen) override { canShow = isOpen; }
    // The finish actions are not run: nothing waits on this toggler.
    void Open(Finish) override { SetState(true); }
    void Close(Finish) override { SetState(false); }

    void CheckShowTutorial(const foundation::BigNumber& total);
    // Sits on the lock pad's trigger volume.
    void OnCharacterEnter(engine::CharacterController& character) override;

protected:
    void Start() override;

private:
    engine::Subscription totalChanged;
};

}  // namespace game
