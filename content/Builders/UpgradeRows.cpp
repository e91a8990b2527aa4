/*
 * Lays out one upgrade row per call and connects its parts to the item component added to it.
 * BuildRow makes what the three kinds of row share and returns references to it; each public
 * function then adds its own item type to the row's root and fills the item's fields from those
 * references. What differs between the kinds, such as who draws the price, stays in the public
 * functions.
 */
#include "content/Builders/UpgradeRows.h"

#include <string>

#include "content/Builders/HudButton.h"
#include "content/Builders/UiKit.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Roller/StatsData.h"
#include "game/Roller/UpgradeItem.h"
#include "game/Speed/JumpItem_Qv.h"
#include "game/Speed/SpeedItem_Wq.h"

namespace content {

namespace {

constexpr engine::Vector2 kCaptionSize{120.f, 60.f};

// The row's frame and its common parts.
struct UpgradeRow {
    // References to parts that live on the row's objects; the struct owns none of them and is
    // needed only while the item is being connected.
    engine::GameObject& root;
    engine::Button& claim;
    engine::Button& claimRW;
    game::PriceTextBrk_Qv& price;
    engine::Text& current;
    engine::Text& after;
    game::AdsTxt_Qv& ads;
};

UpgradeRow BuildRow(engine::GameObject& window, const std::string& name, engine::Vector2 position) {
    engine::GameObject& root = Panel(window, name, {900.f, 160.f}, position);
    // With captions 120 wide, this one spans -440 to -320 and the next -300 to -180, just inside
    // the 900-wide row's left edge at -450.
    engine::Text& current = Label(root, "Current", kCaptionSize, {-380.f, 0.f});
    engine::Text& after = Label(root, "Up", kCaptionSize, {-240.f, 0.f});
    engine::Button& claim = HudButton(root, "Claim", {80.f, 0.f});
    auto& price = claim.gameObject().AddComponent<game::PriceTextBrk_Qv>();
    price.priceText = Label(claim.gameObject(), "Price", kCaptionSize, {0.f, -50.f});
    engine::Button& claimRW = HudButton(root, "ClaimRW", {300.f, 0.f});
    auto& ads = claimRW.gameObject().AddComponent<game::AdsTxt_Qv>();
    ads.text = Label(claimRW.gameObject(), "Ads", kCaptionSize, {0.f, -50.f});
    // Filled by position, so this order has to follow the struct's declaration; two parts of the
    // same type, such as current and after, would swap without an error.
    return {root, claim, claimRW, price, current, after, ads};
}

}  // namespace

game::JumpItem_Qv& JumpItemRow(engine::GameObject& window, int jumpValue, int adsPrice,
                               engine::Vector2 position) {
    UpgradeRow row = BuildRow(window, "JumpItem" + std::to_string(jumpValue), position);
    auto& item = row.root.AddComponent<game::JumpItem_Qv>();
    item.JumpValue = jumpValue;
    item.adsPrice = adsPrice;
    // Priced on the HUD notice's ladder, so the notice and the rows agree on the next level.
    item.baseLevel = 14;
    item.Claim = row.claim;
    item.ClaimRW = row.claimRW;
    item.moneyReward = row.price;
    item.JumpCurrent = row.current;
    item.JumpUp = row.after;
    item.adsText = row.ads;
    return item;
}

game::SpeedItem_Wq& SpeedItemWqRow(engine::GameObject& window, int speedValue, int adsPrice,
                                   engine::Vector2 position) {
    UpgradeRow row = BuildRow(window, "SpeedItem" + std::to_string(speedValue), position);
    auto& item = row.root.AddComponent<game::SpeedItem_Wq>();
    item.SpeedValue = speedValue;
    item.adsPrice = adsPrice;
    item.Claim = row.claim;
    item.ClaimRW = row.claimRW;
    // This row draws its price itself, in its own colours.
    row.price.SetEnabled(false);
    // The bare label, taken out of the component just disabled, where the other two rows hand over
    // the component itself.
    item.moneyReward = row.price.priceText;
    item.speedCurrent = row.current;
    item.speedUp = row.after;
    item.adsText = row.ads;
    return item;
}

game::UpgradeItem& UpgradeItemRow(engine::GameObject& window, std::shared_ptr<game::StatsData> stats,
                                  int upgradeValue, int adsPrice, engine::Vector2 position) {
    // Null stats still give a row, named with "stat": value 5 then makes "UpgradeItem_stat5". The
    // ID is read here, before stats is moved into the item.
    const std::string id = stats ? stats->ID : std::string("stat");
    UpgradeRow row = BuildRow(window, "UpgradeItem_" + id + std::to_string(upgradeValue), position);
    auto& item = row.root.AddComponent<game::UpgradeItem>();
    item.upgradeValue = upgradeValue;
    item.adsPrice = adsPrice;
    item.stats = std::move(stats);
    item.Claim = row.claim;
    item.ClaimRW = row.claimRW;
    item.moneyReward = row.price;
    item.speedCurrent = row.current;
    item.speedUp = row.after;
    item.adsText = row.ads;
    // Fills the gap the shared row leaves: -160 to -40, between the after caption's edge at -180
    // and the claim button centred on 80.
    item.valueText = Label(row.root, "Value", kCaptionSize, {-100.f, 0.f});
    engine::GameObject& hand =
        Picture(row.claim.gameObject(), "TutorialHand", {60.f, 60.f}, {40.f, -40.f}).gameObject();
    hand.SetActive(false);
    item.tutorial = hand;
    return item;
}

}  // namespace content
