#include "game/GUI/GetMoneyGUIBrk_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GUI/GetMoneyItemBrk_Qv.h"
#include "game/GUI/GetMoneyItemListBrk_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kStepSize{160.f, 220.f};
constexpr float kStepGap = 20.f;

void BuildGetMoneyItem(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kStepSize);
    auto& item = root.AddComponent<game::GetMoneyItemBrk_Qv>();
    item.bgImage = root.AddComponent<Image>();
    item.normalBGSprite = Sprite("MoneyStepSpent", kStepSize);
    item.highlightBGSprite = Sprite("MoneyStepLit", kStepSize);
    GameObject& avatar = CreateChild(root, "Avatar");
    item.avatar = avatar.AddComponent<Image>();
    GameObject& reward = CreateChild(root, "Reward");
    RectTransform::Of(reward).SetSizeDelta({150.f, 50.f});
    RectTransform::Of(reward).SetAnchoredPosition({0.f, -80.f});
    item.rewardText = reward.AddComponent<Text>();
    GameObject& glow = CreateChild(root, "Glow");
    RectTransform::Of(glow).SetSizeDelta(kStepSize);
    glow.AddComponent<Image>().raycastTarget = false;
    item.highlightObjects.emplace_back(&glow);
    GameObject& next = CreateChild(root, "Next");
    RectTransform::Of(next).SetAnchoredPosition({90.f, 0.f});
    next.AddComponent<Image>().raycastTarget = false;
    item.next = &next;
}

// The ladder across the middle, the plain claim under it and the video claim below that.
void BuildGetMoneyGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::GetMoneyGUIBrk_Qv>(root, true, 0.25f);
    screen.rewardData = {{Sprite("CoinPile1", {96.f, 96.f}), 1.f},
                         {Sprite("CoinPile2", {96.f, 96.f}), 1.5f},
                         {Sprite("CoinChest", {96.f, 96.f}), 2.f}};
    screen.bonusMultiplier = 3;
    GameObject& steps = CreateChild(root, "Steps");
    const float count = static_cast<float>(screen.rewardData.size());
    RectTransform::Of(steps).SetSizeDelta({count * kStepSize.x + (count - 1.f) * kStepGap, kStepSize.y});
    RectTransform::Of(steps).SetAnchoredPosition({0.f, 200.f});
    auto& layout = steps.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kStepGap;
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    auto& list = steps.AddComponent<game::GetMoneyItemListBrk_Qv>();
    list.itemTemplate = Prefab::Find(kGetMoneyItemPrefab);
    list.itemParent = &steps.transform();
    screen.listItem = list;
    screen.moneyButton = HudButton(root, "MoneyButton", {0.f, -100.f});
    Button& more = HudButton(root, "GetMoreButton", {0.f, -260.f});
    screen.getMoreButton = more;
    GameObject& label = CreateChild(more.gameObject(), "Label");
    screen.getMoreText = label.AddComponent<Text>();
}
}  // namespace

void RegisterGetMoneyGUIBrk_QvPrefab() {
    RegisterPrefab(kGetMoneyItemPrefab, BuildGetMoneyItem);
    RegisterPrefab("GUI/GetMoneyGUIBrk_Qv", BuildGetMoneyGUI);
}

}  // namespace content
