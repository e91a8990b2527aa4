#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// A pointer over a button until the player has pressed it once; remembered across sessions.
class ButtonTutorialBrk_Qv : public engine::Component {
public:
    std::string id;
    engine::Ref<engine::Button> attackButton;
    engine::Ref<engine::GameObject> tutorial;

    std::string doneKey() const { return "tutorial_done_" + id; }
    bool IsDone() const;
    void SetIsDone(bool value);
    void Click();

protected:
    void Start() override;
};

}  // namespace game
