/*
 * Selects whether screen ratios are width over height or the inverse.
 */
#pragma once

namespace foundation {

enum class AutoSizeMatchType { Width = 0, Height = 1 };

}  // namespace foundation
