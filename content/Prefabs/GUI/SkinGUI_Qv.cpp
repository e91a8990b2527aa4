#include "variant/Scripts/GUI/SkinGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/GUI/RewardButton_Qv.h"
#include "variant/Scripts/GUI/SelectSkinList_Qv.h"
#include "variant/Scripts/GUI/SkinItem_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kCardSize{240.f, 300.f};
constexpr Vector2 kCardButtonSize{200.f, 70.f};
constexpr TextStyle kCardText{26, TextAnchor::MiddleCenter};

// A skin card: its picture, then the video button while it is not owned, the use button while owned and
// not worn, or the worn mark; a lock over a skin not yet unlocked.
void BuildSkinItem(GameObject& root) {
    SetRect(root, kCardSize);
    auto& card = root.AddComponent<variant::SkinItem_Qv>();
    card.borderImage = root.AddComponent<Image>();
    card.avatarImage = Picture(root, "Avatar", {180.f, 180.f}, {0.f, 40.f});
    card.unlockedGroup = &Panel(root, "Unlocked", kCardSize);
    card.lockedGroup = &Picture(root, "Locked", {80.f, 80.f}, {0.f, 40.f}).gameObject();

    GameObject& video = Panel(root, "VideoButton", kCardButtonSize, {0.f, -100.f});
    video.AddComponent<Image>();
    video.AddComponent<Button>();
    Label(video, "Caption", kCardButtonSize, {}, kCardText).text = "FREE";
    card.rewardButton = video.AddComponent<variant::RewardButton_Qv>();

    GameObject& use = Panel(root, "UseButton", kCardButtonSize, {0.f, -100.f});
    use.AddComponent<Image>();
    card.useButton = use.AddComponent<Button>();
    Label(use, "Caption", kCardButtonSize, {}, kCardText).text = "USE";

    GameObject& using_ = Panel(root, "Using", kCardButtonSize, {0.f, -100.f});
    Label(using_, "Caption", kCardButtonSize, {}, kCardText).text = "IN USE";
    card.usingGroup = &using_;
}

// Every skin as a card in a grid of three, the close button in the corner.
void BuildSkinGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<variant::SkinGUI_Qv>(root, true, 0.25f);
    RaiseOverPlayScreens(root);
    PopupLabel(root, "Title", {0.f, 760.f}).text = "SKINS";
    GameObject& cards = Panel(root, "Cards", {3.f * kCardSize.x + 40.f, 1300.f}, {0.f, 0.f});
    Grid(cards, kCardSize, {20.f, 20.f}, 3);
    auto& list = cards.AddComponent<variant::SelectSkinList_Qv>();
    list.itemTemplate = Prefab::Find(kVariantSkinItemPrefab);
    list.itemParent = &cards.transform();
    screen.list = list;
    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {440.f, 760.f}));
}

}  // namespace

void RegisterSkinGUI_QvPrefab() {
    RegisterPrefab(kVariantSkinItemPrefab, BuildSkinItem);
    RegisterPrefab("GUI/SkinGUI_Qv", BuildSkinGUI);
}

}  // namespace content
