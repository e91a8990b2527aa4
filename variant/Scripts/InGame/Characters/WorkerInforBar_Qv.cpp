/*
 * Fills the labels of a worker's bar from its data and runs an egg's wait on the same income
 * label. SetData writes the starting texts and colours, CountDownTimeReady hands the wait to the
 * count-down, and both its end and Ready leave the label at kReadyText. Labels that are not set
 * are skipped.
 */
#include "variant/Scripts/InGame/Characters/WorkerInforBar_Qv.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"

namespace variant {
namespace {
using engine::TextFormat;

const char* RarityName(game::Rarity rarity) {
    // Indexed by the enum's value, so the order must follow game::Rarity and the value must lie
    // within the table: 3 gives "Legendary".
    static constexpr const char* kNames[] = {"Common", "Rare", "Epic",      "Legendary",
                                             "Mythic", "God",  "Halloween", "Emerald"};
    return kNames[static_cast<int>(rarity)];
}

// Without the app manager (a bar shown outside the game) the labels keep their colour.
void Colour(const engine::Ref<engine::TextMesh>& text, bool rarity, int value) {
    const AppManager_Qv* app = AppManager_Qv::Ins();
    if (!text || !app) return;
    text->color = rarity ? app->GetRarityColor(value) : app->GetQualityColor(value);
}

void SetText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (text) text->text = std::move(value);
}
}  // namespace

void WorkerInforBar_Qv::SetData(const WorkerData_Qv& data) {
    SetText(nameText, data.Name);
    Colour(nameText, false, static_cast<int>(data.Quality));
    SetText(priceText, TextFormat::Format("${0}", {data.Price.ToString()}));
    SetText(incomeText, data.IsLuckyEgg() ? foundation::DateTimeExtension::ToMinuteFormat(data.timeReady)
                                          : TextFormat::Format("${0}/s", {data.Income.ToString()}));
    // The god label and the rarity label never show together, and a Halloween worker shows
    // neither. The rarity text is still written while its label is hidden.
    const bool god = data.Rarity == game::Rarity::God;
    if (godText) godText->SetActive(god);
    if (rarityText) rarityText->gameObject().SetActive(!god && data.Rarity != game::Rarity::Halloween);
    SetText(rarityText, TextFormat::Format("{0}", {RarityName(data.Rarity)}));
    Colour(rarityText, true, static_cast<int>(data.Rarity));
}

void WorkerInforBar_Qv::CountDownTimeReady(float time, const WorkerData_Qv& data,
                                           std::function<void()> finish) {
    if (!data.IsLuckyEgg()) return;
    if (!countDown) {
        // Nothing to count on: the egg is ready now rather than never.
        engine::Debug::LogWarningFormat("[WorkerInforBar] '{}' has no count-down; the egg is ready at once",
                                        name());
        Ready();
        if (finish) finish();
        return;
    }
    // The count may end after the bar is gone: the label is then left alone, but finish still
    // runs, so the caller's egg does not depend on the bar.
    engine::Ref<WorkerInforBar_Qv> self(this);
    countDown->CountDown(time, [self, finish = std::move(finish)] {
        if (self) SetText(self->incomeText, kReadyText);
        if (finish) finish();
    });
}

void WorkerInforBar_Qv::Ready() {
    // The count is killed before the text is set, so it does not run on behind a label that
    // already reads ready.
    if (countDown) countDown->tween.Kill();
    SetText(incomeText, kReadyText);
}

}  // namespace variant
