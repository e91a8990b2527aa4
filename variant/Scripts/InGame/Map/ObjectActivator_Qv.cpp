/*
 * Compares the request with activeSelf, the object's own flag, so a hidden parent does not count
 * as a difference.
 */
#include "variant/Scripts/InGame/Map/ObjectActivator_Qv.h"

#include "engine/core/GameObject.h"

namespace variant {

void ObjectActivator_Qv::Activate(bool isActive) {
    if (gameObject().activeSelf() != isActive) gameObject().SetActive(isActive);
}

}  // namespace variant
