#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerBrk_Qv;

// The family of HUD labels that show one whole number of the player's progress and redraw it when the
// value's event fires. A member of the family names its text field, its value and its event; nothing
// else differs.
class ValueBar_Qv : public engine::Component {
public:
    void UpdateValue();

protected:
    using Value = int (*)();
    // `label` is the member's own text field; it is read only once the object is built.
    ValueBar_Qv(const engine::Ref<engine::Text>& label, Value value, engine::Event<>& changed)
        : label(label), value(value), changed(changed) {}
    void Start() override;
    // One of the player's values; 0 without the live player.
    static int PlayerValue(int (PlayerBrk_Qv::*read)() const);

private:
    const engine::Ref<engine::Text>& label;
    Value value;
    engine::Event<>& changed;
    engine::Subscription onChange;
};

}  // namespace game
