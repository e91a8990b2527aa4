#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "foundation/Scripts/GUI/TransitionSettings.h"

namespace HjExtension::GUI {

// A full-screen curtain that fades in, stays, and fades out around a change of what is on screen, on
// real time. Each callback runs once, at its step, and is then cleared.
class TransitionGUI : public foundation::Singleton<TransitionGUI> {
public:
    float timeOpen = 0.f;
    float timeWait = 0.f;
    float timeClose = 0.f;
    engine::Ref<engine::Image> curtain;
    TransitionSettings settings;

    bool IsShowing() const { return isShowing; }

    // Starts over from the fade-in (an unfinished transition ends where it stands; callbacks not yet run
    // stay registered) and returns the settings to register callbacks on.
    TransitionSettings& ShowTransition();

protected:
    void Start() override;

private:
    engine::Routine IETransition();
    void SetCurtainAlpha(float alpha);

    bool isShowing = false;
    engine::Tween fade;
};

}  // namespace HjExtension::GUI
