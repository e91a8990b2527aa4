/*
 * Shows strength progress as a level label, a pair of amounts and a fill bar. Start reads the
 * current world once, and after that the two events drive the level and the experience separately,
 * using the values they carry instead of reading the world again.
 */
#include "game/GUI/StrengthExpBar_Qv.h"

#include "engine/core/TextFormat.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

void StrengthExpBar_Qv::Start() {
    // Without a world nothing is drawn yet; the subscriptions below are still made, so the first
    // event fills the display.
    if (const auto world = CurrentWorld::Get(); world && world->Strength) {
        UpdateLevel(world->Strength->Level());
        UpdateProgress(world->Strength->CurrentExp(), world->Strength->CurrentExpRequire());
    }
    onChangeExp = StrengthDataBrk_Qv::OnChangeExp.Subscribe(
        [this](const auto& current, const auto& required) { UpdateProgress(current, required); });
    onChangeLevel = StrengthDataBrk_Qv::OnChangeLevel.Subscribe([this](int level) { UpdateLevel(level); });
}

void StrengthExpBar_Qv::UpdateLevel(int level) {
    // Levels count from 0 but are shown from 1, so level 0 reads "Lv.1".
    if (levelText) levelText->text = engine::TextFormat::Format("Lv.{0}", {level + 1});
}

void StrengthExpBar_Qv::UpdateProgress(const foundation::BigNumber& current,
                                       const foundation::BigNumber& total) {
    // The share of the requirement already earned: 50 of 200 fills the bar to 0.25.
    const float ratio = (current / total).ToFloat();
    if (currentText) currentText->text = "$" + current.normalized().RoundString(1) + "/";
    if (requireText) requireText->text = "$" + total.normalized().RoundString(1);
    if (progressImage) progressImage->SetFillAmount(ratio);
}

}  // namespace game
