#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Map/ElementBase_Qv.h"

namespace variant {

// Shows one object at night and, optionally, another by day, whatever the theme.
class ObjectElement_Qv : public ElementBase_Qv {
public:
    engine::Ref<engine::GameObject> objActive;       // shown at night
    engine::Ref<engine::GameObject> objectDeActive;  // shown by day; may be none

    void SwitchDay(bool active) override;
    // Object elements have no theme look.
    void ApplyTheme(bool /*active*/) override {}

protected:
    void Update() override;

private:
    bool warnedNoManager = false;
};

}  // namespace variant
