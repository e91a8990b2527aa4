#pragma once

#include "foundation/Scripts/GUI/BasePauseGUI.h"
#include "game/GUI/TimedOffer.h"

namespace variant {

// The variant's timed offer: the live game's draining offer without the medium rectangle, refused at
// once. Its own refusal is a death's: the offer closes and the death screen opens.
class SaveGameGUI_Qv : public game::TimedOffer<HjExtension::GUI::BasePauseGUI> {
public:
    ~SaveGameGUI_Qv() override = 0;

    void Deny() override;
    // Stops the drain with the bar full again.
    void KillProgress();
};

inline SaveGameGUI_Qv::~SaveGameGUI_Qv() = default;

}  // namespace variant
