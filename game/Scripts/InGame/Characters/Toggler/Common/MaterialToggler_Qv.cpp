/*
 * Swaps the renderer's whole material list at once, so `finish` runs before Open or Close returns,
 * even without a renderer.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/MaterialToggler_Qv.h"

namespace game {

void MaterialToggler_Qv::SetState(bool isOpen) {
    if (renderer) renderer->SetSharedMaterials(isOpen ? onMaterial : offMaterial);
}

void MaterialToggler_Qv::Open(Finish finish) {
    SetState(true);
    if (finish) finish();
}

void MaterialToggler_Qv::Close(Finish finish) {
    SetState(false);
    if (finish) finish();
}

}  // namespace game
