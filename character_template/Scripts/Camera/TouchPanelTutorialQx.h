#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Hides the drag hint on the first drag over the touch panel.
class TouchPanelTutorialQx : public engine::Component {
public:
    engine::Ref<engine::GameObject> tutorial;
    bool isOff = false;

protected:
    void Start() override;

private:
    engine::Subscription dragSubscription;
};
