/*
 * Writes a worker's data into its floating labels, skipping those that are not set. SetData fills
 * most of them and chooses between income and lucky wait, while the other setters change one text
 * each or switch clock and name. SetData shows the name and ToggleClock can hide it, so the later
 * call decides.
 */
#include "game/Gameplay/Worker/WorkerInforBarBrk_Qv.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "game/Manager/AppManagerBrk_Qv.h"

namespace game {

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters, because toupper is undefined for negative values other
    // than EOF. The text is changed byte by byte.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

void Show(const engine::Ref<engine::TextMesh>& text, bool visible) {
    if (text) text->gameObject().SetActive(visible);
}

}  // namespace

void WorkerInforBarBrk_Qv::SetData(const WorkerDataBrk_Qv& data) {
    const int quality = static_cast<int>(data.Quality);
    const auto* app = AppManagerBrk_Qv::Ins();
    if (nameText) {
        Show(nameText, true);
        nameText->text = Upper(data.Name);
    }
    if (incomeText && app) incomeText->color = app->GetQualityColor(quality);
    if (qualityIcon) {
        qualityIcon->sprite = app ? app->GetQualityIconUI(quality) : engine::Sprite();
        // With no app manager, or no icon for this quality, the sprite is empty and the icon is
        // hidden.
        qualityIcon->gameObject().SetActive(static_cast<bool>(qualityIcon->sprite));
    }
    if (godText) godText->text = Upper("<bounce><rainb>god</rainb></bounce>");
    isLucky = data.IsLucky;
    Show(incomeText, !isLucky);
    Show(luckyText, isLucky);
    if (isLucky && luckyText) luckyText->text = foundation::DateTimeExtension::GetMinuteFormat(data.TimeWait);
    if (rarityText) {
        Show(rarityText, true);
        rarityText->text = Upper(ToString(data.Rarity));
        if (app) rarityText->color = app->GetRarityColor(static_cast<int>(data.Rarity));
    }
    // Hidden first, so a reused bar does not keep the quality of its last worker when the new one
    // is Normal.
    Show(qualityText, false);
    if (qualityText && data.Quality != WorkerQualityLava::Normal) {
        Show(qualityText, true);
        qualityText->text = Upper(ToString(data.Quality));
        if (app) qualityText->color = app->GetQualityColor(quality);
    }
}

void WorkerInforBarBrk_Qv::SetIncome(const foundation::BigNumber& income) {
    if (incomeText) incomeText->text = "$" + income.RoundString(1) + "/s";
}

void WorkerInforBarBrk_Qv::ToggleClock(bool value) {
    Show(clockText, value);
    Show(nameText, value);
}

void WorkerInforBarBrk_Qv::SetClockTime(float seconds) {
    // Rounded up, so 4.2 s shows as 5s, and 0s appears only once the time has run out.
    if (clockText) clockText->text = std::to_string(static_cast<int>(std::ceil(seconds))) + "s";
}

void WorkerInforBarBrk_Qv::SetLuckyState(const std::string& text) {
    if (luckyText) luckyText->text = text;
}

}  // namespace game
