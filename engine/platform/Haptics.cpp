/*
 * Appends each requested pulse to one process-wide list, which Played() exposes by reference and
 * Clear() empties.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Component.h"

namespace engine {
namespace {
std::vector<Haptics::Pulse>& Pulses() {
    static std::vector<Haptics::Pulse> pulses;
    return pulses;
}
}  // namespace

void Haptics::Play(HapticType type, bool fallbackVibration, bool gamepadRumble, const Component* host) {
    // Stores the host's name, not its pointer, so the record stays readable after the component is
    // gone.
    Pulses().push_back({type, fallbackVibration, gamepadRumble, host ? host->name() : std::string()});
}

const std::vector<Haptics::Pulse>& Haptics::Played() { return Pulses(); }

void Haptics::Clear() { Pulses().clear(); }

}  // namespace engine
