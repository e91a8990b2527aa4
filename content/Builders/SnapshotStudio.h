#pragma once

namespace content {

// The layer only the portrait camera draws: a posed model is moved onto it.
inline constexpr int kSnapshotLayer = 20;

// The worker-portrait studio of the whole run: an off-screen camera far below the worlds, the point
// the posed model stands on, and the snapshot factory.
void BuildSnapshotStudio();

}  // namespace content
