/*
 * Writes a rarity in its colour and a bonus percentage into two texts, each skipped when it is not
 * set. The colour comes from the app manager; without one the name is still written.
 */
#include "variant/Scripts/GUI/CoinRarity_Qv.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"

namespace variant {
namespace {

// What the enumeration itself prints: the name of a rarity, the number of anything else.
std::string RarityName(game::Rarity rarity) {
    const int value = static_cast<int>(rarity);
    // Checked first so that ToString is asked only about values from Common to Emerald; a 12
    // prints as "12".
    if (value >= static_cast<int>(game::Rarity::Common) && value <= static_cast<int>(game::Rarity::Emerald))
        return std::string(game::ToString(rarity));
    return std::to_string(value);
}

}  // namespace

void CoinRarity_Qv::SetData(game::Rarity rarity, int bonus) {
    if (rarityText) {
        rarityText->text = RarityName(rarity);
        if (const AppManager_Qv* app = AppManager_Qv::Ins()) {
            rarityText->color = app->GetRarityColor(static_cast<int>(rarity));
        } else if (!warnedNoApp) {
            // One warning per component, however often SetData runs.
            warnedNoApp = true;
            engine::Debug::LogWarningFormat("[CoinRarity] '{}': no app manager; the rarity keeps its colour",
                                            name());
        }
    }
    // A bonus of 25 reads "+ 25 %"; the number is taken as a percentage already.
    if (bonuscoin) bonuscoin->text = engine::TextFormat::Format("+ {0} %", {bonus});
}

}  // namespace variant
