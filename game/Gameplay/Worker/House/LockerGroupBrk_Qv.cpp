/*
 * Mirrors one locker onto a pad: Start subscribes to the locker's events, which then drive the
 * toggler and the time text, while a character entering the pad calls back into the locker.
 */
#include "game/Gameplay/Worker/House/LockerGroupBrk_Qv.h"

#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "game/Data/GameSound.h"

namespace game {

std::string LockerGroupBrk_Qv::LockedText(float seconds) {
    return "Locked: " + foundation::DateTimeExtension::ToMinuteFormat(seconds);
}

void LockerGroupBrk_Qv::Start() {
    if (toggler) toggler->SetState(false);
    if (!locker) return;
    onUpdateState = locker->OnUpdateState.Subscribe([this](bool locked) { UpdateLock(locked); });
    onUpdateTime = locker->OnUpdateTime.Subscribe([this](float seconds) { UpdateTime(seconds); });
}

void LockerGroupBrk_Qv::UpdateLock(bool locked) {
    if (toggler) toggler->SetState(locked);
}

void LockerGroupBrk_Qv::UpdateTime(float seconds) {
    if (timeText) timeText->text = LockedText(seconds);
}

void LockerGroupBrk_Qv::OnCharacterEnter(engine::CharacterController& /*character*/) {
    // Without the IsLocked test, stepping on the pad again would extend the running lock, since
    // Lock adds to the time left.
    if (!locker || locker->IsLocked()) return;
    GameSound::Play(lockSound);
    locker->Lock(locker->baseLockTime());
}

}  // namespace game
