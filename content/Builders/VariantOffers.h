#pragma once

#include "engine/math/Vector3.h"

namespace content {

// The scene values of a variant world's offers: the missed-worker offer's waits and reach, and the ad
// worker point with the worker it shows.
struct VariantOffersLayout {
    float missedBaseTime = 0.f;      // seconds before the first missed-worker offer
    float missedIncreaseTime = 0.f;  // added to the wait a refusal
    int missedMaxGap = 0;            // how far past the highest bought worker an offer may be
    const char* pointWorker = "";    // the ad worker point's worker data
    engine::Vector3 pointPosition;   // on open ground, the player walks in from any side
    float pointRespawn = 0.f;        // seconds between the respawn clock's firings
};

inline constexpr const char* kVariantMissedOfferName = "WorkerUtilities";
inline constexpr const char* kVariantAdWorkerPointName = "AdWorkerPoint";

void BuildVariantOffers(const VariantOffersLayout& layout);

}  // namespace content
