#pragma once

#include "engine/math/Vector3.h"

namespace content {

// The climbing and riding pieces along a variant world's road, in a row along +x from `start`, each
// facing the road's back (-z), so the player walks up to them from the road: a tower with a ladder, a
// ledge to jump onto, a platform that carries him to and fro, a wind strip that pushes him along, and a
// gate that sends him to `arrival`.
inline constexpr const char* kVariantRoadPiecesName = "RoadPieces";
void BuildVariantRoadPieces(engine::Vector3 start, engine::Vector3 arrival);

}  // namespace content
