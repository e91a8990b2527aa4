#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GUI/SaveGameGUIYrm_Qv.h"

namespace game {

// A booster offered for a rewarded video; the booster manager fills it each time it opens it.
class GiftGUIYrm_Qv : public SaveGameGUIYrm_Qv {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Image> avatarImage;
    std::string id;
    std::function<void()> OnGet;

    std::string Location() const override { return "gift"; }
    std::string AdsPlacement() const override { return "popup_get_" + id; }

    // Open first, then fill: the offer shown and what taking it runs.
    void SetInfor(const std::string& id, const std::string& name, const std::string& desc, int adsPrice,
                  const engine::Sprite& avatar, std::function<void()> callback);
    void Accept() override;
    void Deny() override;

private:
    void GetReward();
};

}  // namespace game
