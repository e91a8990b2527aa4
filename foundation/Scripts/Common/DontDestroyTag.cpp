/*
 * Keeps its object alive across scene loads from Awake on.
 */
#include "foundation/Scripts/Common/DontDestroyTag.h"

#include "engine/core/GameObject.h"

namespace foundation {

void DontDestroyTag::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace foundation
