#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace HjExtension::GUI {

// The look of one image and one title of a toggle, in its two states.
struct ToggleConfigs {
    engine::Ref<engine::Image> MainImage;
    bool SetNativeSize = false;
    engine::Sprite DisableSprite;
    engine::Sprite ActiveSprite;
    engine::Ref<engine::Text> TitleText;
    std::string DisableTitle;
    std::string ActiveTitle;
};

}  // namespace HjExtension::GUI
