/*
 * Builds the money reward screen and the step template its ladder repeats. The screen's reward
 * table sets the length of the ladder: the panel is sized from the number of entries, and the list
 * gets the template and the panel to fill. Below the ladder stand two buttons, one for the plain
 * claim and one for the larger one.
 */
#include "game/GUI/GetMoneyGUIBrk_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "game/GUI/GetMoneyItemBrk_Qv.h"
#include "game/GUI/GetMoneyItemListBrk_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kStepSize{160.f, 220.f};
constexpr float kStepGap = 20.f;

void BuildGetMoneyItem(GameObject& root) {
    SetRect(root, kStepSize);
    auto& item = root.AddComponent<game::GetMoneyItemBrk_Qv>();
    item.bgImage = root.AddComponent<Image>();
    item.normalBGSprite = Sprite("MoneyStepSpent", kStepSize);
    item.highlightBGSprite = Sprite("MoneyStepLit", kStepSize);
    GameObject& avatar = CreateChild(root, "Avatar");
    item.avatar = avatar.AddComponent<Image>();
    item.rewardText = Label(root, "Reward", {150.f, 50.f}, {0.f, -80.f}, {.raycastTarget = true});
    item.highlightObjects.emplace_back(&Picture(root, "Glow", kStepSize).gameObject());
    // The step's right edge is at 80 and half the gap is 10, so 90 centres the arrow between two
    // steps. The number is written out and must follow any change to kStepSize or kStepGap.
    item.next = &Picture(root, "Next", {100.f, 100.f}, {90.f, 0.f}).gameObject();
}

// The ladder across the middle, the plain claim under it and the video claim below that.
void BuildGetMoneyGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::GetMoneyGUIBrk_Qv>(root, true, 0.25f);
    // The order of the entries matters: the numbers climb from 1 through 1.5 to 2.
    screen.rewardData = {{Sprite("CoinPile1", {96.f, 96.f}), 1.f},
                         {Sprite("CoinPile2", {96.f, 96.f}), 1.5f},
                         {Sprite("CoinChest", {96.f, 96.f}), 2.f}};
    screen.bonusMultiplier = 3;
    // Three entries give 3 * 160 + 2 * 20 = 520, and a fourth would widen the panel to 700. An
    // empty table would give -20, so at least one entry is needed.
    const float count = static_cast<float>(screen.rewardData.size());
    GameObject& steps =
        Panel(root, "Steps", {count * kStepSize.x + (count - 1.f) * kStepGap, kStepSize.y}, {0.f, 200.f});
    Row(steps, kStepGap, TextAnchor::MiddleCenter);
    auto& list = steps.AddComponent<game::GetMoneyItemListBrk_Qv>();
    list.itemTemplate = Prefab::Find(kGetMoneyItemPrefab);
    list.itemParent = &steps.transform();
    screen.listItem = list;
    screen.moneyButton = HudButton(root, "MoneyButton", {0.f, -100.f});
    Button& more = HudButton(root, "GetMoreButton", {0.f, -260.f});
    screen.getMoreButton = more;
    GameObject& label = CreateChild(more.gameObject(), "Label");
    // No caption is set here; the screen holds the text so that it can be written later.
    screen.getMoreText = label.AddComponent<Text>();
}
}  // namespace

void RegisterGetMoneyGUIBrk_QvPrefab() {
    RegisterPrefab(kGetMoneyItemPrefab, BuildGetMoneyItem);
    RegisterPrefab("GUI/GetMoneyGUIBrk_Qv", BuildGetMoneyGUI);
}

}  // namespace content
