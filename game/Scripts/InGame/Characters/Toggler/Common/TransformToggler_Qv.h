#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/TransformConfigs.h"

namespace game {

// Poses a transform: SetState puts its own transform on a config at once; Open and Close tween `main`
// to one over `timeOpen` seconds of scaled time. A new call kills the tweens of the last one, whose
// `finish` then never runs.
class TransformToggler_Qv : public BaseToggler_Qv {
public:
    engine::Ref<engine::Transform> main;
    float timeOpen = 0.5f;
    bool setSpeedBase = false;
    engine::Ease ease = engine::Ease::Linear;
    TransformConfigs closeConfig;
    TransformConfigs openConfig;

    // The id of all its tweens, distinct per toggler.
    std::string toggleID() const { return "toggle_" + std::to_string(GetInstanceID()); }

    void SetState(bool isOpen) override;
    void Open(Finish finish) override { TweenTo(openConfig, std::move(finish)); }
    void Close(Finish finish) override { TweenTo(closeConfig, std::move(finish)); }

protected:
    void OnDestroy() override;

private:
    void TweenTo(const TransformConfigs& config, Finish finish);
};

}  // namespace game
