/*
 * Fills one bonus line or hides its whole object, so a value of 15 reads "+ 15%" and 0 shows
 * nothing.
 */
#include "variant/Scripts/GUI/ObjectSetup_Qv.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"

namespace variant {

void ObjectSetup_Qv::SetData(game::Rarity rarity, int value) {
    if (value <= 0) {
        gameObject().SetActive(false);
        return;
    }
    // The line may have been hidden by an earlier call with no bonus, so it is switched back on.
    gameObject().SetActive(true);
    if (rarityText) {
        rarityText->text = std::string(game::ToString(rarity));
        // Without the app manager the name is still written, in the colour the label already has.
        if (const AppManager_Qv* app = AppManager_Qv::Ins())
            rarityText->color = app->GetRarityColor(static_cast<int>(rarity));
    }
    if (objectText) objectText->text = engine::TextFormat::Format("+ {0}%", {value});
}

}  // namespace variant
