/*
 * Holds one Settings object for the process; Get() and Edit() return references to it, so Set()
 * shows through references already held.
 */
#include "engine/platform/Device.h"

namespace engine {
namespace {
Device::Settings& Current() {
    static Device::Settings settings;
    return settings;
}
}  // namespace

const Device::Settings& Device::Get() { return Current(); }
Device::Settings& Device::Edit() { return Current(); }
void Device::Set(Settings settings) { Current() = std::move(settings); }

}  // namespace engine
