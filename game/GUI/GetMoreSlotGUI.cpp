#include "game/GUI/GetMoreSlotGUI.h"

#include <utility>

#include "engine/core/Debug.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void GetMoreSlotGUI::Start() {
    engine::Ref<GetMoreSlotGUI> self(this);
    if (getButton)
        getButton->onClick.AddListener([self] {
            if (self) self->ClickGet();
        });
}

void GetMoreSlotGUI::ClickGet() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[GetMoreSlotGUI] no ad service; no slot is sold");
        return;
    }
    engine::Ref<GetMoreSlotGUI> self(this);
    ads->ShowRewardedVideo("get_missed_character", [self](bool success) {
        if (!success || !self) return;
        // The house's UnlockNextSlot joins with the slots; the popup closes as it will then.
        // Taken before the close, which forgets it.
        auto paid = std::exchange(self->callback, nullptr);
        self->Close();
        if (paid) paid();
    });
}

void GetMoreSlotGUI::Close() {
    callback = nullptr;
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        ShowMrecGUI::Close();
        return;
    }
    engine::Ref<GetMoreSlotGUI> self(this);
    ads->ShowFull("close_get_skin", [self] {
        if (self) self->ShowMrecGUI::Close();
    });
}

}  // namespace game
