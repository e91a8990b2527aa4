#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace HjExtension::Animation {

// "Loading", "Loading.", "Loading..", "Loading..." and round again, one step per `time_` real seconds.
class LoadingTextAnim : public LoopingAnim {
public:
    engine::Ref<engine::Text> mainText;
    std::string prefix = "Loading";
    std::string parttern = ".";
    int loop = 3;
    float time_ = 0.5f;
    engine::Coroutine IEAnimation;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;

private:
    engine::Routine IEAnimate();
};

}  // namespace HjExtension::Animation
