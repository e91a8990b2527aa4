#include "content/Builders/VariantDevPanel.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/UiKit.h"
#include "engine/core/GameObject.h"
#include "variant/Scripts/GUI/CheatingGroup_Qv.h"

namespace content {

using namespace engine;

void BuildVariantDevPanel(GameObject& hud) {
    // Left of the middle, clear of the play screen's column of buttons and the money widgets.
    GameObject& panel = Panel(hud, kVariantCheatingGroupName, {280.f, 140.f}, {-300.f, 40.f});
    auto& group = panel.AddComponent<variant::CheatingGroup_Qv>();
    group.goButton = HudButton(panel, "GoButton", {-70.f, 0.f});
    Button& select = HudButton(panel, "SelectButton", {70.f, 0.f});
    Label(select.gameObject(), "Label", {120.f, 60.f}, {}, {.alignment = TextAnchor::MiddleCenter}).text =
        "Filter";
    group.selectButton = select;
}

}  // namespace content
