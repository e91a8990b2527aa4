/*
 * Displays the current world's strength upgrade and sells it. UpdateText copies level, strengths
 * and price from the world into the fields and then into the labels, and both the level event and
 * a click go through it. A purchase runs in a fixed order: refresh the price, pay, raise the
 * level, play the sound.
 */
#include "game/GUI/UpgradeStrengthGUI_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {
namespace {
// Null when there is no current world or the world has no strength data, so one check by the
// caller covers both.
std::shared_ptr<StrengthDataBrk_Qv> Ladder() {
    const auto world = CurrentWorld::Get();
    return world ? world->Strength : nullptr;
}
}  // namespace

void UpgradeStrengthGUI_Qv::Start() {
    UpdateText();
    onChangeLevel = StrengthDataBrk_Qv::OnChangeLevel.Subscribe([this](int value) { SetLevel(value); });
    engine::BindClick(upgradeButton, this, &UpgradeStrengthGUI_Qv::ClickUpgrade);
}

void UpgradeStrengthGUI_Qv::UpdateText() {
    const auto ladder = Ladder();
    // Fields and labels keep their last values when there is nothing to read.
    if (!ladder) return;
    level = ladder->Level();
    strength = ladder->CurrentStrength();
    nextStrength = ladder->NextStrength();
    price = ladder->UpgradePrice();
    // The stored level starts at 0, so level 4 is shown as "LEVEL 5".
    if (levelText) levelText->text = engine::TextFormat::Format("LEVEL {0}", {level + 1});
    if (currentStrengthText) currentStrengthText->text = strength.RoundString(1);
    if (nextStrengthText) nextStrengthText->text = nextStrength.RoundString(1);
    if (priceText) priceText->SetPrice(price);
}

// The level passed in is ignored; everything is read again from the current world.
void UpgradeStrengthGUI_Qv::SetLevel(int) {
    if (const auto ladder = Ladder()) price = ladder->UpgradePrice();
    UpdateText();
}

void UpgradeStrengthGUI_Qv::ClickUpgrade() {
    const auto world = CurrentWorld::Get();
    if (!world || !world->Strength) {
        engine::Debug::LogWarning(
            "[UpgradeStrengthGUI] no current world with a strength ladder; nothing bought");
        return;
    }
    // The price shown may belong to a level or a world that has changed since: charge today's.
    UpdateText();
    // A refused payment ends the click here, so the level only rises once the price is paid.
    if (!world->Spend(price)) return;
    // There is no redraw after this; the popup's text follows from OnChangeLevel.
    world->Strength->UpLevel();
    GameSound::Play(upgradeAudio);
}

}  // namespace game
