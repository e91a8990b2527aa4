#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

namespace publisher {

// A button that plays a rewarded video at its placement and pays through OnGetReward when it was watched.
class WatchButton : public engine::Component {
public:
    std::string location;
    engine::Ref<engine::Button> getButton;
    engine::UIEvent<> OnGetReward;

    void Click();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int listenerKey = 0;
};

}  // namespace publisher
