#include "foundation/Scripts/Common/HjLogger.h"

#include "engine/core/Debug.h"
#include "foundation/Scripts/Extensions/StringExtension.h"

namespace foundation {

void HjLogger::Log(std::string_view content, const engine::Color& color) {
    engine::Debug::Log(StringExtension::GetColorText(content, color));
}

}  // namespace foundation
