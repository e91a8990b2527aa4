/*
 * Builds the variant's bonus money screen and the step template for its ladder. As the reward
 * table grows, so does the panel that holds the steps, while the list receives the template and
 * that panel as the parent. The plain claim has a fixed caption, whereas the caption of the larger
 * claim is handed to the screen. The step template is registered under a key of the variant's own.
 */
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/GUI/GetMoneyItemList_Qv.h"
#include "variant/Scripts/GUI/GetMoneyItem_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kStepSize{160.f, 220.f};
constexpr float kStepGap = 20.f;

void BuildGetMoneyItem(GameObject& root) {
    SetRect(root, kStepSize);
    auto& item = root.AddComponent<variant::GetMoneyItem_Qv>();
    item.bgImage = root.AddComponent<Image>();
    item.normalBGSprite = Sprite("VariantMoneyStep", kStepSize);
    item.highlightBGSprite = Sprite("VariantMoneyStepLit", kStepSize);
    GameObject& avatar = CreateChild(root, "Avatar");
    item.avatar = avatar.AddComponent<Image>();
    // The step reaches 110 below its centre and the text spans -55 to -105, so 5 stays free at the
    // bottom.
    item.rewardText =
        Label(root, "Reward", {150.f, 50.f}, {0.f, -80.f}, {.alignment = TextAnchor::MiddleCenter});
    item.highlightObjects.emplace_back(&Picture(root, "Glow", kStepSize).gameObject());
    // Half a step plus half a gap, 80 + 10 = 90, puts the arrow in the middle of the gap and keeps
    // it there when either constant changes.
    item.next =
        &Picture(root, "Next", {60.f, 60.f}, {kStepSize.x * 0.5f + kStepGap * 0.5f, 0.f}).gameObject();
}

// The ladder across the middle, the plain claim under it and the video claim below that.
void BuildGetMoneyGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<variant::GetMoneyGUI_Qv>(root, true, 0.25f);
    RaiseOverPlayScreens(root);
    PopupLabel(root, "Title", {0.f, 420.f}).text = "BONUS MONEY";
    // Entries run from the lowest number to the highest, 1, 2, 3, and the ladder's width below
    // follows from how many there are.
    screen.rewardData = {{Sprite("VariantCoinPile", {96.f, 96.f}), 1.f},
                         {Sprite("VariantCoinStack", {96.f, 96.f}), 2.f},
                         {Sprite("VariantCoinChest", {96.f, 96.f}), 3.f}};
    screen.bonusMultiplier = 2;
    // Converted to float once for the width: 3 * 160 + 2 * 20 = 520. There is one gap fewer than
    // there are steps, so the table must not be empty.
    const float count = static_cast<float>(screen.rewardData.size());
    GameObject& steps =
        Panel(root, "Steps", {count * kStepSize.x + (count - 1.f) * kStepGap, kStepSize.y}, {0.f, 200.f});
    // The row uses the same gap as the width above; if they differed, the steps would no longer
    // fill the panel exactly.
    Row(steps, kStepGap, TextAnchor::MiddleCenter);
    auto& list = steps.AddComponent<variant::GetMoneyItemList_Qv>();
    // This key must be the one the step is registered under below, or the ladder has no template
    // to copy.
    list.itemTemplate = Prefab::Find(kVariantGetMoneyItemPrefab);
    list.itemParent = &steps.transform();
    screen.listItem = list;
    Button& collect = HudButton(root, "MoneyButton", {0.f, -100.f});
    Label(collect.gameObject(), "Label", {120.f, 60.f}, {}, {.alignment = TextAnchor::MiddleCenter}).text =
        "Collect";
    screen.moneyButton = collect;
    Button& more = HudButton(root, "GetMoreButton", {0.f, -260.f});
    screen.getMoreButton = more;
    // The label is kept by the screen and gets no text here, unlike the fixed "Collect" above.
    screen.getMoreText =
        Label(more.gameObject(), "Label", {120.f, 60.f}, {}, {.alignment = TextAnchor::MiddleCenter});
}
}  // namespace

void RegisterGetMoneyGUI_QvPrefab() {
    RegisterPrefab(kVariantGetMoneyItemPrefab, BuildGetMoneyItem);
    RegisterPrefab("GUI/GetMoneyGUI_Qv", BuildGetMoneyGUI);
}

}  // namespace content
