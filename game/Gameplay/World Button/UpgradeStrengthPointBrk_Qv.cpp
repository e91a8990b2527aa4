/*
 * Copies level, strengths and price from the current world's strength data into fields, from which
 * both a shown follower and a newly spawned one are drawn. A click spends the cached price and
 * then raises the level; the level event brings the fields up to date. Money events here only
 * decide whether the tutorial guide stays, since the price label follows the money on its own.
 */
#include "game/Gameplay/World Button/UpgradeStrengthPointBrk_Qv.h"

#include "engine/core/Debug.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

using foundation::BigNumber;

void UpgradeStrengthPointBrk_Qv::Start() {
    WorldButtonPointBrk_Qv::Start();
    const auto world = CurrentWorld::Get();
    if (!world) {
        engine::Debug::LogWarning("[StrengthStand] " + gameObject().name() +
                                  ": no current world, so no prices");
        // Leaving here also skips both subscriptions, so a stand started without a world does not
        // follow later level or money events.
        return;
    }
    currentMoney = world->Money();
    UpdateTexts();
    onChangeLevel = StrengthDataBrk_Qv::OnChangeLevel.Subscribe([this](int value) { SetLevel(value); });
    onChangeMoney =
        WorldDataBrk_Qv::OnChangeMoney.Subscribe([this](const BigNumber& money) { UpdateMoney(money); });
}

// The event's value is ignored, as UpdateTexts reads the level again together with the strengths
// and price.
void UpgradeStrengthPointBrk_Qv::SetLevel(int /*value*/) { UpdateTexts(); }

void UpgradeStrengthPointBrk_Qv::UpdateTexts() {
    const auto world = CurrentWorld::Get();
    if (!world || !world->Strength) return;
    const StrengthDataBrk_Qv& data = *world->Strength;
    level = data.Level();
    strength = data.CurrentStrength();
    nextStrength = data.NextStrength();
    price = data.UpgradePrice();
    if (auto* follower = Shown()) follower->UpdateText(strength, nextStrength, price);
}

void UpgradeStrengthPointBrk_Qv::UpdateMoney(const BigNumber& money) {
    currentMoney = money;
    // Having exactly the price keeps the guide; one that is already hidden is left alone.
    if (tutorial && tutorial->IsShowing() && money < price) tutorial->Hide();
}

void UpgradeStrengthPointBrk_Qv::OnClickUIButton() {
    WorldButtonPointBrk_Qv::OnClickUIButton();
    const auto world = CurrentWorld::Get();
    if (!world || !world->Strength) return;
    // Payment comes before the level-up, so a refused spend changes no level and plays no sound.
    if (!world->Spend(price)) return;
    world->Strength->UpLevel();
    GameSound::Play(upgradeAudio);
}

void UpgradeStrengthPointBrk_Qv::OnSpawnFollower(UpgradeStrengthButtonBrk_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.UpdateText(strength, nextStrength, price);
    // The button spawns when a character is at the stand, so the guide line has done its job.
    if (tutorial) tutorial->Hide();
}

}  // namespace game
