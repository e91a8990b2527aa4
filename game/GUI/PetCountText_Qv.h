/*
 * Declares a label that reads its count from the catalogue and keeps a subscription to refresh it
 * when a pet's use changes.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// "<equipped>/<max>" of the pet catalogue.
class PetCountText_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void UpdateCount();

protected:
    void Start() override;

private:
    engine::Subscription onChangeUsing;
};

}  // namespace game
