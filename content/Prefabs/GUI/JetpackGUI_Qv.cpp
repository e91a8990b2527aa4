#include "variant/Scripts/GUI/JetpackGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/VariantBoosters.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "variant/Scripts/Datas/JetpackBooster_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"

namespace content {

// The jetpack for a video: the player's skin on the jetpack above its description, the video button
// under it and the close button in the corner.
void RegisterJetpackGUI_QvPrefab() {
    RegisterPrefab("GUI/JetpackGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::JetpackGUI_Qv>(root, true, 0.25f);
        RaiseOverPlayScreens(root);
        const auto jetpack = VariantJetpackBooster();
        screen.booster = jetpack;
        if (jetpack) screen.vehicle = jetpack->Vehicle;
        engine::GameObject& preview = CreateChild(root, "Preview");
        preview.transform().SetLocalPosition({0.f, 300.f, -200.f});
        screen.graphic = preview.AddComponent<variant::CharacterGraphic_Qv>();
        screen.desText = PopupLabel(root, "Description", {0.f, 0.f});
        screen.getButton = HudButton(root, "GetButton", {0.f, -250.f});
        screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {440.f, 760.f}));
    });
}

}  // namespace content
