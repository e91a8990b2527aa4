#pragma once

#include "engine/core/Component.h"

namespace HjExtension::Animation {

// An endless animation of its own object. With autoPlay it starts once when it starts, or on every
// enabling when StartInEnable. Disabling does not stop it; only Stop does. Subclasses that override
// OnEnable or Start call these first.
class LoopingAnim : public engine::Component {
public:
    bool autoPlay = true;
    bool startInEnable = false;

    virtual bool MustStartInEnable() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    bool StartInEnable() const { return MustStartInEnable() || startInEnable; }

protected:
    void OnEnable() override {
        if (autoPlay && StartInEnable()) Play();
    }
    void Start() override {
        if (autoPlay && !StartInEnable()) Play();
    }
};

}  // namespace HjExtension::Animation
