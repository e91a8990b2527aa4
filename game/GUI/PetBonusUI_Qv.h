#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The summed bonus of the equipped pets, as "+N%".
class PetBonusUI_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void UpdateText();

protected:
    void Start() override;

private:
    engine::Subscription onUpdateUsingState;
};

}  // namespace game
