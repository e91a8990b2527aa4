/*
 * Draws a skin's state and listens for two events: a change of the skin in use and a watched
 * video. A tap on use only calls the skin; the marks here are redrawn by the change event or by
 * ResetStates. A watched video makes the skin owned and redraws the whole card.
 */
#include "variant/Scripts/GUI/SkinItem_Qv.h"

#include "engine/core/WeakBind.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"

namespace variant {
namespace {
// A game object is switched directly, while the template below goes through a component to its
// object.
void Show(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
template <typename T>
void Show(const engine::Ref<T>& part, bool value) {
    if (part) part->gameObject().SetActive(value);
}
}  // namespace

void SkinItem_Qv::Start() {
    onChangeUsing = ListShopData_Qv::OnChangeUsing.Subscribe(
        [this](const std::string& id, ShopData_Qv& data) { OnChangeUsing(id, data); });
    engine::BindClick(useButton, this, &SkinItem_Qv::OnClickUse);
    if (rewardButton) onVideoWatched = rewardButton->OnGetSucess.Subscribe([this] { OwnSkin(); });
}

void SkinItem_Qv::SetData(const std::shared_ptr<ShopData_Qv>& data, int index) {
    ItemView::SetData(data, index);
    ResetStates();
}

void SkinItem_Qv::ResetStates() {
    const auto& skin = HoldingData();
    if (!skin) return;
    const bool owned = skin->IsOwned();
    const bool unlocked = skin->IsUnlocked();
    const bool inUse = skin->IsUsing();
    Show(rewardButton, !owned);
    // Rewritten at every reset, since the card may now hold another skin and the reward button
    // refuses an empty ID.
    if (rewardButton) rewardButton->ID = skin->ID;
    Show(unlockedGroup, unlocked);
    Show(lockedGroup, !unlocked);
    Show(useButton, owned && !inUse);
    // An owned skin in use shows this mark alone, with both the use and the reward buttons hidden.
    Show(usingGroup, owned && inUse);
    if (avatarImage) avatarImage->sprite = skin->Avatar;
}

void SkinItem_Qv::OnClickUse() {
    if (const auto& skin = HoldingData()) skin->Use();
}

void SkinItem_Qv::OnChangeUsing(const std::string& id, ShopData_Qv& /*data*/) {
    const auto& skin = HoldingData();
    if (!skin) return;
    const auto list = skin->Manager.lock();
    // The event is shared by all skin lists, so a change in another list is ignored, as is one
    // after this skin's list is gone.
    if (!list || list->ID != id) return;
    const bool inUse = skin->IsUsing();
    Show(useButton, skin->IsOwned() && !inUse);
    Show(usingGroup, inUse);
}

void SkinItem_Qv::OwnSkin() {
    // A copy rather than a reference, so the same skin stays alive through Own whatever happens to
    // the card's data.
    const auto skin = HoldingData();
    if (!skin) return;
    skin->Own("");
    ResetStates();
}

}  // namespace variant
