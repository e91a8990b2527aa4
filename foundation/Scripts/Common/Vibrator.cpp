/*
 * Plays haptic pulses, with the soft and medium ones reading the saved switch on each call, so a
 * change applies from the next pulse.
 */
#include "foundation/Scripts/Common/Vibrator.h"

#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"

namespace foundation {

void Vibrator::Vibrate(engine::HapticType type, const engine::Component* support) {
    engine::Haptics::Play(type, false, true, support);
}

void Vibrator::SoftVibrate() {
    // The persistent manager serves as host.
    if (PlayerDatas::CanVibrate()) Vibrate(engine::HapticType::SoftImpact, &HjEManager::Ins());
}

void Vibrator::MediumVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(engine::HapticType::MediumImpact, &HjEManager::Ins());
}

}  // namespace foundation
