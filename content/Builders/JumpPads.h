#pragma once

namespace content {

// Makes every pad under the world's "JumpPads" launch the player who steps onto it: a thin trigger
// volume on each pad's top.
void AddJumpTriggers();

}  // namespace content
