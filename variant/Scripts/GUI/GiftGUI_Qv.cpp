/*
 * Hands an offer's texts, picture and reward callback to SetInfor, and on refusal shows a
 * full-screen ad whose callback closes the popup.
 */
#include "variant/Scripts/GUI/GiftGUI_Qv.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"

namespace variant {

void GiftGUI_Qv::SetUp(const std::string& offerId, const std::string& name, const std::string& desc,
                       const engine::Sprite& avatar, bool /*canBuy*/, std::function<void()> sucessCallback) {
    SetInfor(offerId, name, desc, 0, avatar, std::move(sucessCallback));
}

void GiftGUI_Qv::Deny() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    // With no service there is no callback to close the popup, so it has to close here.
    if (!ads) {
        engine::Debug::LogWarning(
            "[GiftGUI] no ad service; the refused gift closes without its interstitial");
        Close();
        return;
    }
    ads->ShowFull("close_gift", engine::WeakBind(this, [](GiftGUI_Qv& self) { self.Close(); }));
}

}  // namespace variant
