/*
 * Draws the current count at Start, then redraws whenever the count event is raised.
 */
#include "variant/Scripts/GUI/WatchAdsCountText_Qv.h"

#include <fmt/format.h>

#include "engine/render/TextMesh.h"
#include "variant/Scripts/Datas/GameConfigs_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace variant {

std::string WatchAdsCountText_Qv::CountText(int count, int total) {
    return fmt::format("{}/{}", count, total);
}

void WatchAdsCountText_Qv::Start() {
    // The first count is read directly, as the subscription below only reports later updates.
    if (const DataManager_Qv* data = DataManager_Qv::Ins()) UpdateText(data->WatchCount());
    onUpdateWatchCount =
        DataManager_Qv::OnUpdateWatchCount.Subscribe([this](int count) { UpdateText(count); });
}

void WatchAdsCountText_Qv::UpdateText(int count) {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    // The total is looked up at each update, so configs that arrive later are used from the next
    // one; until then a count of 2 reads "2/0".
    const int total = gameplay && gameplay->configs ? gameplay->configs->TotalAdsToUnlockHouse : 0;
    if (countText) countText->text = CountText(count, total);
}

}  // namespace variant
