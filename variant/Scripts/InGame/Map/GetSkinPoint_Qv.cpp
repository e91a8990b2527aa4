/*
 * Grants a skin once its price in videos is paid. Start puts up the model and SetupAds picks one
 * of the two buttons, binding its success callback to Get. On the count-down route, entering the
 * point starts the button's count-down, PayOneCountDown then spends through the data manager, and
 * the spend's callback runs that same OnGetSucess. Get hides the button and grants the skin, while
 * the visible root is hidden by OwnSkin, which listens to OnOwned.
 */
#include "variant/Scripts/InGame/Map/GetSkinPoint_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/InGame/Characters/AnimationState.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace variant {
namespace {
// An empty reference is skipped, so a scene may leave either button out.
template <typename T>
void Show(const engine::Ref<T>& part, bool value) {
    if (part) part->gameObject().SetActive(value);
}
}  // namespace

void GetSkinPoint_Qv::Start() {
    // OnOwned carries the ID of whichever skin was gained, so OwnSkin has to compare it with this
    // point's own.
    onOwned =
        foundation::LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) { OwnSkin(id); });
    if (!skinData) {
        engine::Debug::LogErrorFormat("[GetSkinPoint] '{}' offers no skin", name());
        return;
    }
    // An owned skin ends the set-up here: no model is created and no button gets a callback or a
    // total.
    if (skinData->IsOwned()) {
        Show(triggerAds, false);
        Show(watchAds, false);
        if (main) main->SetActive(false);
        return;
    }
    if (auto* model = engine::Instantiate<CharacterModel_Qv>(
            skinData->ModelTemplate, modelParent ? modelParent.get() : &transform())) {
        model->transform().SetLocalScale({1.f, 1.f, 1.f});
        if (CharacterAnimator_Qv* animator = model->Animator())
            animator->ChangeState(AnimationState::Locomotion);
    }
    SetupAds();
}

void GetSkinPoint_Qv::SetupAds() {
    const AppRemoteDatas_Qv* remote = AppRemoteDatas_Qv::Ins();
    const bool trigger = remote ? remote->TriggerAds : true;  // the remote value's default
    // Kept for Get, which hides the button by this value instead of asking the remote switch
    // again.
    typeWatchAds = trigger ? 0 : 1;
    Show(triggerAds, trigger);
    Show(watchAds, !trigger);
    const int price = skinData ? skinData->AdsPrice : 0;
    if (trigger && triggerAds) {
        triggerAds->OnGetSucess = engine::WeakBind(this, &GetSkinPoint_Qv::Get);
        triggerAds->SetTotal(price);
    } else if (!trigger && watchAds) {
        watchAds->OnGetSucess = engine::WeakBind(this, &GetSkinPoint_Qv::Get);
        watchAds->SetTotal(price);
    }
}

// False in click mode too, since SetupAds has switched this button off; enter and exit then do
// nothing.
bool GetSkinPoint_Qv::TriggerAdsShown() const { return triggerAds && triggerAds->gameObject().activeSelf(); }

void GetSkinPoint_Qv::OnPlayerEnter(Player_Qv& player) {
    if (!TriggerAdsShown()) return;
    // The count-down ends some time after this call, so the player is held by a reference and
    // tested again before he is used.
    engine::Ref<Player_Qv> who(&player);
    triggerAds->FillAdsCountDown(engine::WeakBind(this, [who](GetSkinPoint_Qv& self) {
        if (who) self.PayOneCountDown(*who);
    }));
}

void GetSkinPoint_Qv::OnPlayerExit(Player_Qv& /*player*/) {
    if (TriggerAdsShown()) triggerAds->StopAdsCountDown();
}

// The push comes before the checks, so he is moved back even when nothing can be spent. With a
// frame of 0.02 s it is 2000 * 0.02 = 40 against his facing.
void GetSkinPoint_Qv::PayOneCountDown(Player_Qv& player) {
    // Sent back against the way he faces, so standing on gives one video a count-down, not many.
    if (SCharacter::SimpleCharacterController_Qv* mover = player.Mover()) {
        const CharacterGraphic_Qv* body = player.Graphic();
        const engine::Vector3 forward = body ? body->transform().forward() : player.transform().forward();
        mover->AddEnvForce(forward * (-kPushBack * engine::Time::deltaTime()));
    }
    DataManager_Qv* data = DataManager_Qv::Ins();
    if (!data || !skinData || !triggerAds) return;
    // The grant goes through the button's OnGetSucess rather than straight to Get, so SetupAds
    // stays the one place that decides what a full payment does.
    data->SpendAds(skinData->AdsPrice, triggerAds->location + skinData->ID,
                   engine::WeakBind(this, [](GetSkinPoint_Qv& self) {
                       if (self.triggerAds && self.triggerAds->OnGetSucess) self.triggerAds->OnGetSucess();
                   }));
}

void GetSkinPoint_Qv::Get() {
    if (typeWatchAds == 1) {
        Show(watchAds, false);
    } else if (typeWatchAds == 0) {
        Show(triggerAds, false);
    }
    if (!skinData) return;
    skinData->Own("");
    // Raised after Own, so listeners run when the grant has already been made.
    OnTaken.Invoke(*this);
}

void GetSkinPoint_Qv::OwnSkin(const std::string& id) {
    if (skinData && id == skinData->ID && main) main->SetActive(false);
}

}  // namespace variant
