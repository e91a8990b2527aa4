#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GUI/CountDownGroupBrk_Qv.h"
#include "game/Gameplay/Booster/BoosterBrk_Qv.h"

namespace game {

// A HUD button that uses one booster: from the stock, or for a rewarded video when the stock is empty,
// and counts down while the booster runs.
class BoosterButtonBrk_Qv : public engine::Component {
public:
    BoosterBrk_Qv::Ptr booster;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<CountDownGroupBrk_Qv> countDown;
    engine::Ref<engine::GameObject> useGroup;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> ads;

    void ToggleUse(bool isUse);
    void UpdateCount();
    void OnClickUse();
    void Use();
    void OnUpdateState(BoosterBrk_Qv& changed, bool running);
    void OnUpdateQuantity(const std::string& boosterID, int quantity);

protected:
    void Start() override;

private:
    engine::Subscription stateChanged;
    engine::Subscription quantityChanged;
};

}  // namespace game
