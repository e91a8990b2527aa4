/*
 * Selects the text format in which Timer shows its remaining seconds.
 */
#pragma once

namespace HjExtension::GUI {

enum class TimerType { hour = 0, minute = 1, second = 2 };

}  // namespace HjExtension::GUI
