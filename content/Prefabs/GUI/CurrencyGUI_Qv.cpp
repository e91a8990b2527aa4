#include "variant/Scripts/GUI/CurrencyGUI_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/VariantTutorials.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {

// The money screen of play; its widgets sit on it as the HUD grows.
void RegisterCurrencyGUI_QvPrefab() {
    RegisterPrefab("GUI/CurrencyGUI_Qv", [](engine::GameObject& root) {
        ScreenTemplate::Build<variant::CurrencyGUI_Qv>(root, false);
        BuildVariantHudTutorials(root);
    });
}

}  // namespace content
