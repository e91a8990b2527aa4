#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"
#include "variant/Scripts/GUI/RewardButton_Qv.h"

namespace variant {

// A skin card: a skin not owned carries a video button (one watched video owns it and puts it on), an
// owned one a use button, and the skin in use its mark. Every card of a list redraws its marks when the
// list's skin in use changes; pooled cards stay subscribed.
class SkinItem_Qv : public HjExtension::GUI::ItemView<std::shared_ptr<ShopData_Qv>> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> borderImage;  // nothing uses it
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::GameObject> unlockedGroup;
    engine::Ref<engine::GameObject> usingGroup;
    engine::Ref<engine::Button> useButton;
    engine::Ref<RewardButton_Qv> rewardButton;

    void SetData(const std::shared_ptr<ShopData_Qv>& data, int index) override;
    void ResetStates();
    void OnClickUse();
    void OnChangeUsing(const std::string& id, ShopData_Qv& data);
    void OwnSkin();

protected:
    void Start() override;

private:
    engine::Subscription onChangeUsing;
    engine::Subscription onVideoWatched;
};

}  // namespace variant
