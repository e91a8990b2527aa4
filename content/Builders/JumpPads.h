#pragma once

namespace content {

// Makes every pad under the world's "JumpPads" launch the player who steps onto it: a thin trigger
// volume on each pad's top.
void AddJumpTriggers();
// A pad can throw the player over the boundary walls: a wide volume under the world puts him back on
// the field's centre.
void AddFallCatch();

}  // namespace content
