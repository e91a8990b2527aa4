#include "content/Builders/VariantDevPanel.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/UiKit.h"
#include "engine/core/GameObject.h"
#include "variant/Scripts/GUI/CheatingGroup_Qv.h"

namespace content {

using namespace engine;

void BuildVariantDevPanel(GameObject& hud) {
    GameObject& panel = Panel(hud, kVariantCheatingGroupName, {280.f, 140.f}, {-380.f, 600.f});
    auto& group = panel.AddComponent<variant::CheatingGroup_Qv>();
    group.goButton = HudButton(panel, "GoButton", {-70.f, 0.f});
    Button& select = HudButton(panel, "SelectButton", {70.f, 0.f});
    Label(select.gameObject(), "Label", {120.f, 60.f}, {}, {.alignment = TextAnchor::MiddleCenter}).text =
        "Filter";
    group.selectButton = select;
}

}  // namespace content
