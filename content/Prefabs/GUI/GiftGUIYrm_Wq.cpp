#include "game/GUI/GiftGUIYrm_Wq.h"

#include "content/Prefabs/GUI/GiftPopup.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// Laid out as the lava world's offer; nothing in play opens it.
void RegisterGiftGUIYrm_WqPrefab() {
    RegisterPrefab("GUI/GiftGUIYrm_Wq", BuildGiftPopup<game::GiftGUIYrm_Wq>);
}

}  // namespace content
