#pragma once

#include <functional>

#include "game/GUI/TimedOffer.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The live game's timed offer, with the medium rectangle while it is open: a refusal shows an
// interstitial before it is denied.
class SaveGameGUIYrm_Qv : public TimedOffer<publisher::ShowMrecGUI> {
public:
    ~SaveGameGUIYrm_Qv() override = 0;

protected:
    void Refuse(std::function<void()> deny) override;
};

inline SaveGameGUIYrm_Qv::~SaveGameGUIYrm_Qv() = default;

}  // namespace game
