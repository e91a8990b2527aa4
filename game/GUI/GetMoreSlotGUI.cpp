/*
 * Trades one watched video for one house slot, then closes and runs the stored callback.
 * `videoPlaying` blocks taps while a video is pending, and `sold` blocks them from the sale until
 * the next Open. Closing passes through an interstitial when the ad service exists, so the popup
 * can outlast the sale for a while.
 */
#include "game/GUI/GetMoreSlotGUI.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void GetMoreSlotGUI::Start() { engine::BindClick(getButton, this, &GetMoreSlotGUI::ClickGet); }

void GetMoreSlotGUI::Open() {
    sold = false;
    ShowMrecGUI::Open();
}

void GetMoreSlotGUI::ClickGet() {
    // One video at a time, and one slot an opening: a second tap must not sell a second slot.
    if (videoPlaying || sold) return;
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[GetMoreSlotGUI] no ad service; no slot is sold");
        return;
    }
    videoPlaying = true;
    ads->ShowRewardedVideo("get_missed_character",
                           engine::WeakBind(this, [](GetMoreSlotGUI& self, bool success) {
                               // Cleared on failure too, so the player can try the video again.
                               self.videoPlaying = false;
                               if (!success || self.sold) return;
                               self.sold = true;
                               if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
                                   gameplay && gameplay->PlayerHouse)
                                   gameplay->PlayerHouse->UnlockNextSlot();
                               // Taken before the close, which forgets it.
                               auto paid = std::exchange(self.callback, nullptr);
                               self.Close();
                               if (paid) paid();
                           }));
}

void GetMoreSlotGUI::Close() {
    // Dropping it here means that closing without a purchase never runs it.
    callback = nullptr;
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        ShowMrecGUI::Close();
        return;
    }
    // The qualified call reaches the base close; calling Close again would request another
    // interstitial.
    ads->ShowFull("close_get_skin",
                  engine::WeakBind(this, [](GetMoreSlotGUI& self) { self.ShowMrecGUI::Close(); }));
}

}  // namespace game
