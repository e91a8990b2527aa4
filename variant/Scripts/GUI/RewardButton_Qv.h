#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace variant {

// A button that plays a rewarded video at the placement `ID` and announces a watched one; a video that
// fails or is left early announces nothing.
class RewardButton_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> priceText;  // nothing writes it
    engine::Ref<engine::Button> button;   // the button on this object
    engine::Event<> OnGetSucess;
    std::string ID;  // the placement, written by the owner

    void OnClick();
    // Announces success without a video.
    void Get() { OnGetSucess.Invoke(); }
    bool Interactable() const { return button && button->interactable; }
    void SetInteractable(bool value);

protected:
    void Awake() override;
};

}  // namespace variant
