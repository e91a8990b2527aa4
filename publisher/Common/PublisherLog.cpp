/*
 * Wraps a line in a rich-text colour tag and sends it to the engine's debug log.
 */
#include "publisher/Common/PublisherLog.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/math/ColorUtility.h"

namespace publisher {

void PublisherLog::Write(std::string_view text, const engine::Color& color) {
    engine::Debug::Log("<color=#" + engine::ColorUtility::ToHtmlStringRGB(color) + ">" + std::string(text) +
                       "</color>");
}

}  // namespace publisher
