#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace game {

// The family of HUD labels that show one whole number of the player's progress and redraw it when the
// value's event fires.
class ValueBar_Qv : public engine::Component {
public:
    void UpdateValue();

protected:
    void Start() override;
    virtual engine::Text* Label() const = 0;
    virtual int Value() const = 0;
    virtual engine::Event<>& Changed() const = 0;

private:
    engine::Subscription onChange;
};

}  // namespace game
