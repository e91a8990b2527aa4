#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of tweens and callbacks. Items run in insertion order going forward and in reverse order
// going back, so a tween that starts where another ends takes its start value from the other's end.
class SequenceCore : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };

    std::vector<Item> items;
    double lastAppendStart = 0.0;

    void Add(double start, std::shared_ptr<TweenCore> tween);
    void AddCallback(double start, std::function<void()> callback);
    void ShiftAll(double by);
    void Release() override;

protected:
    void Apply(int loopIndex, double position) override;
    void BeginLoop(int loopIndex) override;

private:
    void Timeline(double to);
    double cursor = -1.0;  // timeline position reached; -1 before the loop's first step
};

}  // namespace engine::detail
