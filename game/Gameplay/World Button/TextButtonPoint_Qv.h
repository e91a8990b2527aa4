/*
 * Declares a button point that holds its own text, because the follower displaying it comes and
 * goes with the character in the volume.
 */
#pragma once

#include <string>

#include "game/Gameplay/World Button/TextButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

namespace game {

// A world button with a text.
class TextButtonPoint_Qv : public WorldButtonPointBrk_Qv<TextButtonBrk_Qv> {
public:
    std::string content;

    void SetContent(const std::string& value);

protected:
    void OnSpawnFollower(TextButtonBrk_Qv& follower) override;
};

}  // namespace game
