#pragma once

#include <cstdint>

namespace variant {

// How an ad-priced point is paid: standing in its area while a ring fills, or tapping a button.
enum class TypeWatchAds : int32_t { TriggerAds = 0, ButtonAds = 1 };

}  // namespace variant
