#include "game/Speed/SpeedUpGUI_Qv.h"

#include <string>

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "game/GUI/AdsTxt_Qv.h"

namespace content {

namespace {

struct SpeedRow {
    int speedValue;
    int adsPrice;
    float y;
};
constexpr SpeedRow kRows[] = {{1, 1, 250.f}, {5, 2, 0.f}, {10, 3, -250.f}};
constexpr TextStyle kSpeedText{40, engine::TextAnchor::MiddleCenter, true};
constexpr TextStyle kPriceText{32, engine::TextAnchor::MiddleCenter, true};

// One row: the current and raised speed on the left, the price and its two ways to pay on the right.
game::SpeedItem_Qv& BuildRow(engine::GameObject& root, const SpeedRow& row) {
    engine::GameObject& go =
        Panel(root, "SpeedItem" + std::to_string(row.speedValue), {900.f, 200.f}, {0.f, row.y});
    auto& item = go.AddComponent<game::SpeedItem_Qv>();
    item.SpeedValue = row.speedValue;
    item.adsPrice = row.adsPrice;
    item.speedCurrent = Label(go, "SpeedCurrent", {160.f, 80.f}, {-330.f, 0.f}, kSpeedText);
    item.speedUp = Label(go, "SpeedUp", {160.f, 80.f}, {-170.f, 0.f}, kSpeedText);
    item.Claim = HudButton(go, "Claim", {100.f, 0.f});
    item.moneyReward = Label(item.Claim->gameObject(), "Price", {240.f, 60.f}, {0.f, -90.f}, kPriceText);
    item.ClaimRW = HudButton(go, "ClaimRW", {300.f, 0.f});
    auto& ads = item.ClaimRW->gameObject().AddComponent<game::AdsTxt_Qv>();
    ads.text = Label(item.ClaimRW->gameObject(), "AdsText", {160.f, 60.f}, {0.f, -90.f}, kPriceText);
    item.adsText = ads;
    return item;
}

}  // namespace

// The lava world's speed window: rows of 1, 5 and 10 levels and a close button at the top.
void RegisterSpeedUpGUI_QvPrefab() {
    RegisterPrefab("GUI/SpeedUpGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::SpeedUpGUI_Qv>(root, true, 0.25f);
        for (const SpeedRow& row : kRows) screen.SpeedItems.emplace_back(&BuildRow(root, row));
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {380.f, 500.f}));
    });
}

}  // namespace content
