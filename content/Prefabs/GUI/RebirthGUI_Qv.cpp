/*
 * Builds the rebirth popup as two alternative panels under one root: the offer, and a plain "MAX"
 * notice that starts hidden. The screen component gets both panels along with the texts, buttons
 * and toggler inside the offer, so it can fill in the figures and swap the panels.
 */
#include "game/GUI/RebirthGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {
namespace {
using namespace engine;

// The rebirth popup: the reward (multiplier and jump) over the speed requirement, the claim button,
// the video button that skips the requirement, and a "ready" badge while the requirement is met.
void BuildRebirthGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::RebirthGUI_Qv>(root, true, 0.25f);
    RaiseOverPlayScreens(root);

    GameObject& group = Panel(root, "RebirthGroup", {800.f, 900.f});
    screen.rebirthGroup = group;
    screen.cashMultText = PopupLabel(group, "CashMult", {0.f, 260.f});
    screen.slotText = PopupLabel(group, "JumpReward", {0.f, 180.f});

    GameObject& require = Panel(group, "SpeedRequire", {400.f, 60.f}, {0.f, 80.f});
    // The price component shows the speed requirement here, despite the field name
    // moneyRequireText, and showProgress is turned on for it.
    auto& price = require.AddComponent<game::PriceTextBrk_Qv>();
    price.priceText = PopupLabel(require, "Value", {0.f, 0.f});
    price.showProgress = true;
    screen.moneyRequireText = price;

    // At 120 wide and centred on 260 the badge starts at x 200, just where the 400 wide
    // requirement ends.
    GameObject& ready = Picture(group, "ReadyBadge", {120.f, 60.f}, {260.f, 80.f}).gameObject();
    auto& badge = ready.AddComponent<game::ActiveToggler_Qv>();
    // The group sits on the panel, not on the badge, so it stays active while the badge is
    // switched off.
    auto& enough = group.AddComponent<game::TogglerGroup_Qv>();
    enough.toggles = {&badge};
    screen.enoughToggler = enough;

    screen.rebirthButton = HudButton(group, "RebirthButton", {-150.f, -100.f});
    screen.watchRebirthButton = HudButton(group, "WatchRebirthButton", {150.f, -100.f});

    GameObject& max = Panel(root, "MaxGroup", {800.f, 200.f});
    PopupLabel(max, "MaxText", {0.f, 0.f}).text = "MAX";
    // Both panels share the same centre, so they would overlap if shown together.
    max.SetActive(false);
    screen.maxGroup = max;

    // Placed on the root rather than in a panel, so it stays usable whichever panel is hidden.
    screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, 400.f}));
}
}  // namespace

void RegisterRebirthGUI_QvPrefab() { RegisterPrefab("GUI/RebirthGUI_Qv", BuildRebirthGUI); }

}  // namespace content
