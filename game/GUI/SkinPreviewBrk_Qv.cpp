/*
 * Puts a skin's model on the preview character and leaves its animator in the locomotion state at
 * speed zero. The override ignores its renew flag and takes the same path.
 */
#include "game/GUI/SkinPreviewBrk_Qv.h"

#include "game/Player/AnimationState.h"
#include "game/Player/SkinDataBrk_Qv.h"

namespace game {

void SkinPreviewBrk_Qv::Preview(const std::shared_ptr<ShopDataBrk_Qv>& skin) {
    // The cast gives null for a null item as well as for one that is not a skin.
    auto skinData = std::dynamic_pointer_cast<SkinDataBrk_Qv>(skin);
    if (!skinData || !graphic) return;
    graphic->ChangeModel(skinData);
    CharacterModelBrk_Qv* model = graphic->Model.get();
    CharacterAnimatorBrk_Qv* animator = model ? model->animator.get() : nullptr;
    if (!animator) return;
    animator->SetUnscale(true);
    animator->ChangeState(AnimationState::Locomotion);
    animator->SetMoveSpeed(0.f);
}

void SkinPreviewBrk_Qv::Preview(const std::shared_ptr<ShopDataBrk_Qv>& shopData, bool /*renew*/) {
    Preview(shopData);
}

}  // namespace game
