#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"

namespace variant {

// A place in the world that starts the click hint of the same id when the player walks into it; the
// hints live on the screens, so they listen to every zone.
class TutorialZone_Qv : public engine::Component, public IPlayerEnterTrigger_Qv {
public:
    std::string id;

    static inline engine::Event<const std::string&> OnTutorialStart;

    void OnPlayerEnter(Player_Qv& player) override;
};

}  // namespace variant
