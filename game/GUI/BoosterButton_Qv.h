#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Animations/GraphicMove.h"
#include "game/Gameplay/Booster/BoosterBrk_Qv.h"

namespace game {

// The jump-mode shield button: shows the shield stock, sells one shield for a video when there is none,
// and flashes a banner whenever the shield takes a keeper's hit.
class BoosterButton_Qv : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> avatar;
    BoosterBrk_Qv::Ptr booster;
    engine::Ref<engine::Button> boosterBtn;
    engine::Ref<engine::GameObject> adsImg;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> boosterShow;
    engine::Ref<HjExtension::Animation::GraphicMove> graphicMoveQx;

    void ToggleUse();
    void GetBoosterClick();
    void OnUpdateState(BoosterBrk_Qv& changed);

protected:
    void Start() override;

private:
    engine::Subscription shieldHit;
};

}  // namespace game
