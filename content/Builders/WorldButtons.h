#pragma once

#include "content/Builders/ModeWorld.h"

namespace content {

inline constexpr const char* kWorldFollowerCanvasName = "WorldFollowerCanvas";
inline constexpr const char* kStrengthStandName = "StrengthStand";

// The world's follower canvas with its manager, under which world buttons show their screen buttons,
// and the strength stand beside the field.
void BuildWorldButtons(const ModeWorldLayout& layout);
// The follower canvas alone, above the play screens.
void BuildFollowerCanvas();

}  // namespace content
