#pragma once

#include <string>

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// The lock pad of a house and its time board: stepping on it while unlocked raises the barrier.
class LockerGroupBrk_Qv : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    engine::Ref<engine::TextMesh> timeText;
    engine::Ref<TogglerGroup_Qv> toggler;
    engine::AudioClipPtr lockSound;
    engine::Ref<HouseLockerBrk_Qv> locker;

    void UpdateLock(bool locked);
    void UpdateTime(float seconds);
    void OnCharacterEnter(engine::CharacterController& character) override;

    // "Locked: mm:ss" of whole seconds.
    static std::string LockedText(float seconds);

protected:
    void Start() override;

private:
    engine::Subscription onUpdateState;
    engine::Subscription onUpdateTime;
};

}  // namespace game
