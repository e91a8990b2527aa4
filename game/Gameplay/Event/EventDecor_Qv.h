#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Data/Level/WorkerQualityLava.h"

namespace game {

// A decor shown only by day (quality Normal) or only in the night of its event's quality.
class EventDecor_Qv : public engine::Component {
public:
    WorkerQualityLava quality = WorkerQualityLava::Normal;
    engine::Ref<engine::GameObject> main;

    void ChangeCycle(bool cycle);

protected:
    void Start() override;

private:
    engine::Subscription onChangeCycle;
};

}  // namespace game
