#include "variant/Scripts/GUI/GetSkinGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"

namespace content {

// A skin for a video: the skin dancing, the video button under it and the close button in the corner.
void RegisterGetSkinGUI_QvPrefab() {
    RegisterPrefab("GUI/GetSkinGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::GetSkinGUI_Qv>(root, true, 0.25f);
        RaiseOverPlayScreens(root);
        PopupLabel(root, "Title", {0.f, 600.f}).text = "NEW SKIN!";
        engine::GameObject& preview = CreateChild(root, "Preview");
        preview.transform().SetLocalPosition({0.f, 300.f, -200.f});
        screen.graphic = preview.AddComponent<variant::CharacterGraphic_Qv>();
        screen.getButton = HudButton(root, "GetButton", {0.f, -250.f});
        screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {440.f, 760.f}));
    });
}

}  // namespace content
