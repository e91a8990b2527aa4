/*
 * Makes a pad that locks its house when the player steps on it. The pad's toggler and time text
 * follow the locker's events, so they also show locks begun elsewhere.
 */
#include "variant/Scripts/InGame/Map/LockerGroup_Qv.h"

#include <string>

#include "engine/render/TextMesh.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

namespace variant {

std::string LockerGroup_Qv::LockText(float secondsLeft) {
    return "Locked: " + foundation::DateTimeExtension::ToMinuteFormat(secondsLeft);
}

void LockerGroup_Qv::Start() {
    if (toggler) toggler->SetState(false);
    if (!locker) return;
    onState = locker->OnUpdateState.Subscribe([this](bool state) {
        if (toggler) toggler->SetState(state);
    });
    onTime = locker->OnUpdateTime.Subscribe([this](float left) {
        if (timeText) timeText->text = LockText(left);
    });
}

void LockerGroup_Qv::OnPlayerEnter(Player_Qv& /*player*/) {
    // Stepping on the pad of a locked house is ignored; otherwise Lock would add another base time
    // to what is left.
    if (!locker || locker->IsLocked) return;
    // Raised before the lock begins, whereas OnPlayerLocked follows the Lock call.
    lockedBase.Invoke();
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(lockSound);
    locker->Lock(locker->baseLockTime);
    HouseLocker_Qv::OnPlayerLocked.Invoke(*locker);
}

}  // namespace variant
