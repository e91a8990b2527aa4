#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// The short notices of the game ("NOT ENOUGH MONEY!", "Full slot!"): data and gameplay raise them here
// and the app manager, which owns the notice screen, shows them. Without a listener a notice is only
// logged, so a refusal is never silent.
class GameNotice {
public:
    static inline engine::Event<const std::string&> OnNotice;

    static void Show(const std::string& content);
};

}  // namespace game
