#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// What the gift popups show and pay, over the timed offer they open as.
template <typename Offer>
class GiftOffer : public Offer {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Image> avatarImage;
    std::string id;
    std::function<void()> OnGet;

    std::string AdsPlacement() const override { return "popup_get_" + id; }

    // Open first, then fill: the offer shown and what taking it runs.
    void SetInfor(const std::string& offerId, const std::string& name, const std::string& desc,
                  int /*adsPrice*/, const engine::Sprite& avatar, std::function<void()> callback) {
        id = offerId;
        if (nameText) nameText->text = name;
        if (descText) descText->text = desc;
        if (avatarImage) avatarImage->sprite = avatar;
        OnGet = std::move(callback);
    }
    void Deny() override { this->Close(); }

protected:
    void GetReward() {
        // Forgotten before it runs, so a late second answer finds nothing to pay.
        auto reward = std::exchange(OnGet, nullptr);
        if (reward) reward();
        this->Close();
    }
};

}  // namespace game
