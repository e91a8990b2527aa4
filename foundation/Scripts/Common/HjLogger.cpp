#include "foundation/Scripts/Common/HjLogger.h"

#include "engine/core/Debug.h"
#include "foundation/Scripts/Extensions/StringExtension.h"

namespace foundation {

void HjLogger::Log(std::string_view content, const engine::Color& color) {
    // The services log a line for nearly every call; with debug lines hidden none is even built.
    if (!engine::Debug::IsShown(engine::LogLevel::Debug)) return;
    engine::Debug::Log(StringExtension::GetColorText(content, color));
}

}  // namespace foundation
