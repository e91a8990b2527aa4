#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"

namespace variant {

class CharacterGraphic_Qv;
class SkinData_Qv;

// Offers a skin for a video, shown dancing; a watched video owns it and puts it on.
class GetSkinGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    engine::Ref<CharacterGraphic_Qv> graphic;
    engine::Ref<engine::Button> getButton;
    std::shared_ptr<SkinData_Qv> currentSkin;

    void SetSkin(std::shared_ptr<SkinData_Qv> skindata);
    void ClickGet();

protected:
    void Start() override;
};

}  // namespace variant
