#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace game {

// A spot the game wants the player to walk to: while shown, one pooled line leads from the player to it.
class TutorialPointBrk_Qv : public engine::Component {
public:
    engine::Prefab lineTemplate;
    engine::Ref<TutorialLine_Qv> currentLine;

    void Show();
    void Hide();
    bool IsShowing() const { return static_cast<bool>(currentLine); }

protected:
    void Update() override;
};

}  // namespace game
