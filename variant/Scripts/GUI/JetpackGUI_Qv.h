#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"
#include "variant/Scripts/Datas/Booster_Qv.h"
#include "variant/Scripts/Datas/VehicleData_Qv.h"

namespace variant {

class CharacterGraphic_Qv;

// Offers a vehicle booster for a video, with the player's skin shown on the vehicle. Closing it, taken
// or not, shows an interstitial first.
class JetpackGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    VehicleData_Qv::Ptr vehicle;  // the vehicle of the preview
    Booster_Qv::Ptr booster;
    engine::Ref<engine::Text> desText;
    engine::Ref<CharacterGraphic_Qv> graphic;
    engine::Ref<engine::Button> getButton;

    void Open() override;
    void Close() override;
    void Get();

protected:
    void Start() override;
};

}  // namespace variant
