/*
 * Shows one worker's price, income and walking preview, then seats that worker in a house slot
 * once a rewarded video succeeds. SetData stores the worker and the callback, ClickGet runs the
 * video, and Report hands the outcome to the opener. Close reports a refusal, which reaches the
 * opener only if nothing was reported before.
 */
#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/InGame/Characters/AnimationState.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {

void GetMissingGUI_Qv::Start() { engine::BindClick(getButton, this, &GetMissingGUI_Qv::ClickGet); }

void GetMissingGUI_Qv::SetData(WorkerData_Qv::Ptr worker, std::function<void(bool)> finish) {
    FinishCallback = std::move(finish);
    currentSkin = std::move(worker);
    isWatching = false;
    // With no worker the texts and preview stay as they were and ClickGet does nothing, but the
    // callback is already stored and still hears false on Close.
    if (!currentSkin) return;
    if (priceText) priceText->text = engine::TextFormat::Format("${0}", {currentSkin->Price.ToString()});
    if (incomeText) incomeText->text = engine::TextFormat::Format("${0}/s", {currentSkin->Income.ToString()});
    if (graphic) {
        graphic->unscaleAnimation = true;
        if (currentSkin->Skin) graphic->ChangeModel(*currentSkin->Skin);
        // Fetched after ChangeModel, so the settings below go to the animator of the model now
        // shown.
        CharacterModel_Qv* model = graphic->Model.get();
        if (CharacterAnimator_Qv* animator = model ? model->Animator() : nullptr) {
            animator->SetUnscale(true);
            animator->SwitchState(AnimationState::Locomotion);
        }
        graphic->SetMoveSpeed(1.f);
    }
    OnOffered.Invoke(*currentSkin);
}

void GetMissingGUI_Qv::Report(bool taken) {
    // The exchange empties FinishCallback before the call, so a callback that closes the popup, or
    // the Report(false) of a later Close, finds nothing left to run.
    if (auto finish = std::exchange(FinishCallback, nullptr)) finish(taken);
}

void GetMissingGUI_Qv::ClickGet() {
    if (isWatching || !currentSkin) return;
    // Asked before the video, so a watched video always seats its worker.
    if (!WorkerHouse_Qv::CanAcquireSlot()) {
        if (AppManager_Qv* app = AppManager_Qv::Ins()) app->ShowNotify(Worker_Qv::kFullSlotText);
        return;
    }
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[MissingGUI] no ad service; the offer stays open");
        return;
    }
    // Set only after the slot and ad checks have passed; set earlier, a failed check would block
    // the button until the next offer or close.
    isWatching = true;
    engine::Ref<GetMissingGUI_Qv> self(this);
    const WorkerData_Qv::Ptr worker = currentSkin;
    ads->ShowRewardedVideo("get_missed_character", [self, worker](bool success) {
        // Drops an answer that comes after Close, which clears isWatching, or after SetData has
        // put another worker on offer.
        if (!self || !self->isWatching || self->currentSkin != worker) return;
        self->isWatching = false;
        if (!success) return;
        // The check before the video reserved nothing, so the slot is taken here and can still be
        // null.
        WorkerSlot_Qv* slot = WorkerHouse_Qv::AcquireAvailableSlot();
        if (!slot) {
            engine::Debug::LogErrorFormat("[MissingGUI] no slot for '{}' after its video", worker->ID);
            return;
        }
        slot->InitWorker(worker);
        worker->BeBought();
        OnTaken.Invoke(*worker);
        // Must come before Close, whose own Report(false) would otherwise use up the callback.
        self->Report(true);
        self->Close();
    });
}

void GetMissingGUI_Qv::Close() {
    isWatching = false;
    Report(false);
    ShowMrecGUI::Close();
}

}  // namespace variant
