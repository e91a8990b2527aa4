/*
 * Registers a builder that puts the screen component on the root, raises it over the play screens
 * and fills in fixed English text. The labels are not kept by the screen; its one link to the
 * children is the close button in closeButtons.
 */
#include "variant/Scripts/GUI/InformationGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {

// How the conveyor game plays, over the play screens, with its close button below.
void RegisterInformationGUI_QvPrefab() {
    RegisterPrefab("GUI/InformationGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::InformationGUI_Qv>(root, true, 0.25f);
        RaiseOverPlayScreens(root);
        PopupLabel(root, "Title", {0.f, 300.f}).text = "HOW TO PLAY";
        // The lines step down by 80, from 180 to 100 to 20, with a wider gap of 120 under the
        // title.
        PopupLabel(root, "Line1", {0.f, 180.f}).text = "Buy workers from the conveyor";
        PopupLabel(root, "Line2", {0.f, 100.f}).text = "They earn money in your house";
        PopupLabel(root, "Line3", {0.f, 20.f}).text = "Walk over the money to collect it";
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, -200.f}));
    });
}

}  // namespace content
