/*
 * Gives the two banner colour choices explicit integer values.
 */
#pragma once

namespace publisher {

enum class BannerColor { Black = 0, NoColor = 1 };

}  // namespace publisher
