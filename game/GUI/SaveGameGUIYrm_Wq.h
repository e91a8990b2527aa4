#pragma once

#include "game/GUI/SaveGameGUIYrm_Qv.h"

namespace game {

// The jump mode's timed offer: the same popup, but its accept step hears how every video ended, watched
// or not. A watched video still closes the offer; a failed one leaves it open with the bar stopped.
class SaveGameGUIYrm_Wq : public SaveGameGUIYrm_Qv {
public:
    ~SaveGameGUIYrm_Wq() override = 0;

    virtual void Accept(bool success) = 0;
    void Accept() final { Accept(true); }

protected:
    void TakeVideoAnswer(bool success) final { Accept(success); }
};

inline SaveGameGUIYrm_Wq::~SaveGameGUIYrm_Wq() = default;

}  // namespace game
