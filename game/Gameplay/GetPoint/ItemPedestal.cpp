/*
 * Runs the life of a stand with one item: Start asks the derived class for the item, price, text
 * and model, and hides the stand when there is no item or it is already owned. A finished watch
 * calls Get, which makes the item owned, while hiding main is left to OwnSkin.
 */
#include "game/Gameplay/GetPoint/ItemPedestal.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"

namespace game {

void ItemPedestal::Start() {
    foundation::LockedFeatureData* item = Item();
    if (!item) {
        engine::Debug::LogError("[Pedestal] " + gameObject().name() + " offers no item; it stays empty");
        if (main) main->SetActive(false);
        if (watchButton) watchButton->gameObject().SetActive(false);
        return;
    }
    if (watchButton) {
        watchButton->SetTotal(VideoPrice());
        // The prefix is the same for all kinds of pedestal, so only the item's ID tells their
        // locations apart.
        watchButton->location = "get_skin_map_" + item->ID;
    }
    FillText();
    if (item->IsOwned()) {
        if (watchButton) watchButton->gameObject().SetActive(false);
        if (main) main->SetActive(false);
    } else if (modelParent) {
        model = PlaceModel(*modelParent);
    }
    if (watchButton) {
        watchButton->OnGetSucess = engine::WeakBind(this, &ItemPedestal::Get);
    }
    onOwned =
        foundation::LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) { OwnSkin(id); });
}

void ItemPedestal::Get() {
    if (watchButton) watchButton->SetInteractable(false);
    if (foundation::LockedFeatureData* item = Item()) item->Own("");
}

// The event names whichever item was gained, so other ids are ignored.
void ItemPedestal::OwnSkin(const std::string& id) {
    const foundation::LockedFeatureData* item = Item();
    if (item && item->HasSameID(id) && main) main->SetActive(false);
}

}  // namespace game
