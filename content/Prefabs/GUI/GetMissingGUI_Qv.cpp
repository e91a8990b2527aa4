#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"

namespace content {
namespace {
using namespace engine;

// The worker walking on the spot in the middle, its price and income under it, the video button below and
// the refusal in the corner.
void BuildGetMissingGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<variant::GetMissingGUI_Qv>(root, true, 0.25f);
    RaiseOverPlayScreens(root);
    PopupLabel(root, "Title", {0.f, 420.f}).text = "MISSED WORKER";
    GameObject& preview = Panel(root, "Preview", {300.f, 400.f}, {0.f, 120.f});
    screen.graphic = CreateChild(preview, "Graphic").AddComponent<variant::CharacterGraphic_Qv>();
    screen.priceText = PopupLabel(root, "Price", {0.f, -120.f});
    screen.incomeText = PopupLabel(root, "Income", {0.f, -190.f});
    Button& get = HudButton(root, "GetButton", {0.f, -330.f});
    Label(get.gameObject(), "Label", {120.f, 60.f}, {}, {.alignment = TextAnchor::MiddleCenter}).text = "Get";
    screen.getButton = get;
    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {400.f, 480.f}));
}
}  // namespace

void RegisterGetMissingGUI_QvPrefab() { RegisterPrefab("GUI/GetMissingGUI_Qv", BuildGetMissingGUI); }

}  // namespace content
