#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Seasonal decor: waits for the remote values that will say what it shows.
class DecorChirstmas_Qv : public engine::Component {
public:
    void UpdateActive() {}

protected:
    void Start() override;

private:
    engine::Routine WaitForRemote();
};

}  // namespace game
