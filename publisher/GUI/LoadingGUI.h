#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace publisher {

// The boot screen: a bar that fills over the app-open window plus a second, or finishes within
// `endLoadTime` once the opening app-open phase is over; when full it waits for the opener's test, turns
// the banner on and closes. All on the unscaled clock.
class LoadingGUI : public HjExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Image> loadImage;
    float endLoadTime = 1.f;
    bool waitFirebase = false;
    engine::Tween loadTween;
    std::function<bool()> Wait;
    bool needWait = false;
    bool loadEnded = false;

    void Open() override;
    LoadingGUI& SetWait(std::function<bool()> test);
    bool CheckEnd() const;

private:
    void Load(float time, float amount, std::function<void()> finish);
    void WaitEndLoad();
    engine::Routine IEWaitAOA();
    engine::Routine IEEndLoad();
};

}  // namespace publisher
