/*
 * Names the spot in a row of spaced children that sits on the parent's origin.
 */
#pragma once

namespace HjExtension {

enum class SortAnchor { First = 0, Middle = 1, Last = 2 };

}  // namespace HjExtension
