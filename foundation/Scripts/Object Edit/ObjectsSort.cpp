/*
 * Spreads the object's children in one pass per flagged axis; the passes share the sort mode, but
 * each has its own spacing.
 */
#include "foundation/Scripts/Object Edit/ObjectsSort.h"

#include "foundation/Scripts/Extensions/SortExtension.h"

namespace HjExtension {

void ObjectsSort::Sort() {
    if (sortByX) SortExtension::SortChildByX(transform(), sortMode, distanceBetweenX);
    if (sortByY) SortExtension::SortChildByY(transform(), sortMode, distanceBetweenY);
    if (sortByZ) SortExtension::SortChildByZ(transform(), sortMode, distanceBetweenZ);
}

}  // namespace HjExtension
