#include "game/GUI/GiftGUIYrm_Qv.h"

#include <utility>

namespace game {

void GiftGUIYrm_Qv::SetInfor(const std::string& offerId, const std::string& name, const std::string& desc,
                             int /*adsPrice*/, const engine::Sprite& avatar, std::function<void()> callback) {
    id = offerId;
    if (nameText) nameText->text = name;
    if (descText) descText->text = desc;
    if (avatarImage) avatarImage->sprite = avatar;
    OnGet = std::move(callback);
}

void GiftGUIYrm_Qv::Accept() { GetReward(); }

void GiftGUIYrm_Qv::GetReward() {
    // Forgotten before it runs, so a late second answer finds nothing to pay.
    auto reward = std::exchange(OnGet, nullptr);
    if (reward) reward();
    Close();
}

void GiftGUIYrm_Qv::Deny() { Close(); }

}  // namespace game
