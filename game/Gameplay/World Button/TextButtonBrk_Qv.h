#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"

namespace game {

// A world button with a text; either label may be absent.
class TextButtonBrk_Qv : public FollowTransformButtonBrk_Qv {
public:
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> contentTextPro;

    void SetContent(const std::string& content);
};

}  // namespace game
