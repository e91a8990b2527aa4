/*
 * Waits for a tutorial zone to report its id, runs the click overlay over the button, and saves
 * the hint as done when the overlay calls back. Until Finish has written that flag, a later entry
 * into the zone tries again.
 */
#include "variant/Scripts/GUI/ButtonTutorial_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "variant/Scripts/InGame/Map/TutorialZone_Qv.h"

namespace variant {

bool ButtonTutorial_Qv::IsDone() const { return foundation::PlayerPrefsExtension::GetBool(DoneKey(), false); }

void ButtonTutorial_Qv::SetIsDone(bool value) { foundation::PlayerPrefsExtension::SetBool(DoneKey(), value); }

void ButtonTutorial_Qv::Start() {
    onTutorialStart =
        TutorialZone_Qv::OnTutorialStart.Subscribe([this](const std::string& zoneId) { Tutorial(zoneId); });
}

void ButtonTutorial_Qv::Tutorial(const std::string& zoneId) {
    // The zone event is shared, so each hint drops the ids of others as well as its own once done.
    if (zoneId != id || IsDone()) return;
    if (!attackButton || !canvas) {
        if (!warnedUnset) engine::Debug::LogWarning("[ButtonTutorial] '" + id + "' has no button or canvas");
        warnedUnset = true;
        return;
    }
    // The overlay ends at once over a hidden button, which would mark the hint done unseen; the next
    // walk into the zone tries again.
    if (!attackButton->gameObject().activeInHierarchy()) return;
    // Bound weakly, since the overlay belongs to a shared manager and may outlast this component.
    foundation::HjEManager::Ins().ShowClickTutorial(*canvas, *attackButton,
                                                    engine::WeakBind(this, &ButtonTutorial_Qv::Finish));
}

void ButtonTutorial_Qv::Finish() {
    // Saved before the event, so a listener that asks IsDone gets true.
    SetIsDone(true);
    OnDone.Invoke(id);
}

}  // namespace variant
