/*
 * Registers the gift popup by instantiating the shared BuildGiftPopup template with this screen's
 * type.
 */
#include "game/GUI/GiftGUIYrm_Qv.h"

#include "content/Prefabs/GUI/GiftPopup.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

void RegisterGiftGUIYrm_QvPrefab() {
    RegisterPrefab("GUI/GiftGUIYrm_Qv", BuildGiftPopup<game::GiftGUIYrm_Qv>);
}

}  // namespace content
