/*
 * Builds two popups about strength: one reports a level-up, the other sells the next level. Both
 * follow the same path: create the screen, raise its canvas over the play screens, add labels and
 * buttons, and store references to them in the screen's fields. The texts are left unset here, so
 * the screens have to fill them.
 */
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "game/GUI/LevelUpGUI_Qv.h"
#include "game/GUI/UpgradeStrengthGUI_Qv.h"

namespace content {
namespace {
using namespace engine;

// The level-up popup: the strength before and after.
void BuildLevelUpGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::LevelUpGUI_Qv>(root, true, 0.25f);
    RaiseOverPlayScreens(root);
    // The pair sits 160 either side of the centre, the old value on the left, so it reads left to
    // right.
    screen.prevStrength = PopupLabel(root, "PrevStrength", {-160.f, 100.f});
    screen.currentStrength = PopupLabel(root, "CurrentStrength", {160.f, 100.f});
    screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, 400.f}));
}

// The strength upgrade popup: level, strength now and next, the price on the upgrade button.
void BuildUpgradeStrengthGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::UpgradeStrengthGUI_Qv>(root, true, 0.25f);
    RaiseOverPlayScreens(root);
    screen.levelText = PopupLabel(root, "Level", {0.f, 260.f});
    screen.currentStrengthText = PopupLabel(root, "CurrentStrength", {-160.f, 140.f});
    screen.nextStrengthText = PopupLabel(root, "NextStrength", {160.f, 140.f});
    Button& upgrade = HudButton(root, "UpgradeButton", {0.f, -100.f});
    // The price component is put on the button and its label is a child of the button, so moving
    // or hiding the button takes the price along. The label is placed from the button's centre,
    // not the popup's: 90 below -100, at -190.
    auto& price = upgrade.gameObject().AddComponent<game::PriceTextBrk_Qv>();
    price.priceText = PopupLabel(upgrade.gameObject(), "Price", {0.f, -90.f});
    // The screen gets the price component, not the bare text, so price changes go through it.
    screen.priceText = price;
    screen.upgradeButton = upgrade;
    screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, 400.f}));
}
}  // namespace

void RegisterStrengthPopupPrefabs() {
    RegisterPrefab("GUI/LevelUpGUI_Qv", BuildLevelUpGUI);
    RegisterPrefab("GUI/UpgradeStrengthGUI_Qv", BuildUpgradeStrengthGUI);
}

}  // namespace content
