#include "variant/Scripts/GUI/GiftGUI_Qv.h"

#include "content/Prefabs/GUI/GiftPopup.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {

// The variant's gift: the live game's gift popup, over the play screens.
void RegisterGiftGUI_QvPrefab() {
    RegisterPrefab("GUI/GiftGUI_Qv", [](engine::GameObject& root) {
        BuildGiftPopup<variant::GiftGUI_Qv>(root);
        RaiseOverPlayScreens(root);
    });
}

}  // namespace content
