/*
 * Reports a tap through OnSelectTab and leaves the selecting to its handler, which is expected to
 * call SetSelect.
 */
#include "game/GUI/IndexTab_Qv.h"

#include "engine/core/WeakBind.h"
#include "game/Manager/AppManagerBrk_Qv.h"

namespace game {

void IndexTab_Qv::Start() {
    if (!button) return;
    engine::BindClick(button, this, &IndexTab_Qv::Click);
}

void IndexTab_Qv::SetQuality(WorkerQualityLava value) {
    // Stored before the early return, so the tab knows its quality even without an icon or app
    // manager.
    quality = value;
    const AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins();
    if (!iconImage || !app) return;
    iconImage->sprite = app->GetQualityIcon(static_cast<int>(value));
    iconImage->SetNativeSize();
}

void IndexTab_Qv::SetSelect(bool value) {
    isSelected = value;
    if (toggler) toggler->SetState(value);
}

void IndexTab_Qv::Click() {
    if (isSelected) return;
    if (OnSelectTab) OnSelectTab(*this);
}

}  // namespace game
