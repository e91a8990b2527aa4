/*
 * Shows the roller shop with owned items first. Opening fills the list once, then starts a
 * coroutine that resets the scroll position a frame later, on every opening.
 */
#include "game/Roller/RollerGUI.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"

namespace game {

void RollerGUI::Start() { engine::BindClick(closeButton, this, &RollerGUI::Close); }

void RollerGUI::Open() {
    BaseGUI::Open();
    Init();
    StartCoroutine(ResetScroll());
}

// The order is fixed at the first opening of the run: a roller bought while the shop is open keeps its
// place.
void RollerGUI::Init() {
    if (isInitialized) return;
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data || !data->Rollers || !list) {
        engine::Debug::LogWarning("[RollerGUI] no roller list loaded; the shop opens empty");
        // Returns before the flag is set, so the next opening tries again.
        return;
    }
    isInitialized = true;
    // A copy, so sorting leaves the shared list's order alone.
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> rollers = data->Rollers->Datas;
    // Stable, so order within each group is kept: A, B owned, C, D owned becomes B, D, A, C. A
    // null entry sorts as not owned.
    std::stable_sort(rollers.begin(), rollers.end(),
                     [](const auto& a, const auto& b) { return (a && a->IsOwned()) > (b && b->IsOwned()); });
    list->Display(rollers);
}

engine::Routine RollerGUI::ResetScroll() {
    co_await engine::NextFrame();
    if (!scrollRect) co_return;
    // The layout is rebuilt before the position is set, so the position applies to the content's
    // new size.
    if (scrollRect->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollRect->content);
    scrollRect->SetVerticalNormalizedPosition(1.f);
}

}  // namespace game
