#pragma once

#include <string>
#include <utility>

#include "app/AutoPlay/Behaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {
class ModeGUI_Qv;
}  // namespace game

namespace app::live {

// The mode menu, once it has shown long enough for a person to read it: the card of the world being
// played (else the first playable card), or, the first time, the card of the world asked for.
class ModeMenu : public Behaviour {
public:
    // `firstWorld`: the world (by ID) whose card the first menu plays; empty for the saved one.
    explicit ModeMenu(std::string firstWorld) : firstWorld(std::move(firstWorld)) {}
    bool Act(Pilot& pilot) override;

private:
    engine::Button* PlayButton(game::ModeGUI_Qv* menu);
    engine::Button* FirstWorldCard(const game::ModeGUI_Qv& menu);

    std::string firstWorld;
    bool firstWorldPlayed = false;
    double menuSeenAt = -1.0;
};

}  // namespace app::live
