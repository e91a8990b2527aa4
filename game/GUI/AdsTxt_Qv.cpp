/*
 * Shows a pair such as "3/5", redrawn when SetTotal gives a new price or the shared watch counter
 * changes. Awake only fills the count, so the label is first written by one of those two.
 */
#include "game/GUI/AdsTxt_Qv.h"

#include <string>

#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void AdsTxt_Qv::Awake() {
    // Right from the start, before the counter next changes.
    if (const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) count = data->WatchCount();
}

void AdsTxt_Qv::Start() {
    onUpdateWatchCount =
        DataManagerBrk_Qv::OnUpdateWatchCount.Subscribe([this](int value) { OnUpdateWatchCount(value); });
}

void AdsTxt_Qv::SetTotal(int numb) {
    total = numb;
    UpdateText();
}

void AdsTxt_Qv::OnUpdateWatchCount(int value) {
    count = value;
    UpdateText();
}

void AdsTxt_Qv::UpdateText() {
    if (text) text->text = std::to_string(count) + "/" + std::to_string(total);
}

}  // namespace game
