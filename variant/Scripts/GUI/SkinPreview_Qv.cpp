/*
 * Puts a skin's model on a character and starts its dance on unscaled time. Both Preview overloads
 * lead to Dance, which is static and so also serves a body without a preview.
 */
#include "variant/Scripts/GUI/SkinPreview_Qv.h"

#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"

namespace variant {

void SkinPreview_Qv::Dance(CharacterGraphic_Qv& body, const SkinData_Qv& skin) {
    body.unscaleAnimation = true;
    body.ChangeModel(skin);
    // The animator is fetched after ChangeModel because it is reached through the model, which the
    // change may replace.
    CharacterAnimator_Qv* animator = body.Model ? body.Model->Animator() : nullptr;
    if (!animator) return;
    animator->SetUnscale(true);
    animator->ChangeState(AnimationState::Dance);
}

void SkinPreview_Qv::Preview(const std::shared_ptr<ShopData_Qv>& skin) {
    const auto* skinData = dynamic_cast<const SkinData_Qv*>(skin.get());
    if (!skinData || !graphic) return;
    Dance(*graphic, *skinData);
    if (CharacterAnimator_Qv* animator = graphic->Model ? graphic->Model->Animator() : nullptr)
        animator->targetMoveVect = 1.f;
}

void SkinPreview_Qv::Preview(const std::shared_ptr<ShopData_Qv>& shopData, bool /*renew*/) {
    Preview(shopData);
}

}  // namespace variant
