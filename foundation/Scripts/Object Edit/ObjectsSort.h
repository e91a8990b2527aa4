#pragma once

#include "engine/core/Component.h"
#include "foundation/Scripts/Extensions/SortAnchor.h"

namespace HjExtension {

// Lays its own children out evenly along the flagged axes.
class ObjectsSort : public engine::Component {
public:
    bool Active = true;  // not read by Sort
    SortAnchor sortMode = SortAnchor::First;
    bool sortByX = false;
    float distanceBetweenX = 0.f;
    bool sortByY = false;
    float distanceBetweenY = 0.f;
    bool sortByZ = false;
    float distanceBetweenZ = 0.f;

    // X, then Y, then Z, each where its flag is set.
    void Sort();
};

}  // namespace HjExtension
