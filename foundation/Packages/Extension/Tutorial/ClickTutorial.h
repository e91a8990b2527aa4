#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Common/IClickTutorial.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace foundation {

// The pooled overlay of a click tutorial: darkens the screen but for a hole over one button, points a
// hand at it and ends when that button is clicked (or the overlay is disabled). HjEManager spawns it from
// "Prefabs/ClickTutorial" and keeps the game paused meanwhile; the UI answers at time scale 0.
class ClickTutorial : public RecyclableObject, public IClickTutorial {
public:
    static constexpr const char* kPlayTrigger = "Play";

    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::Animator> handAnim;
    std::function<void()> onFinish;
    engine::Ref<engine::Button> currentButton;

    bool IsShowing() const { return isShowing; }

    // `finish` runs exactly once: at once (the overlay going back to the pool) when the button is not
    // active in the hierarchy, else when the tutorial ends.
    void Show(engine::Button& button, std::function<void()> finish);
    // The hook HjEManager calls; anything but a button ends the request at once, like an inactive one.
    void Show(engine::Component& button, std::function<void()> done) override;

    // A plain overlay for a "Prefabs/ClickTutorial" builder: a stretched root with a dark image, a
    // hole that lets touches through, and a hand animator.
    static void BuildDefault(engine::GameObject& rootObject);

protected:
    void OnDisable() override;

private:
    void Finish();

    bool isShowing = false;
    int clickListener = 0;
};

}  // namespace foundation
