#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Runs every top-level tween once per frame, after the frame's routines. Tweens set to independent
// update advance by the unscaled delta, the others by the scaled one.
class TweenService : public RuntimeService {
public:
    ~TweenService() override;

    static TweenService& Get();
    void Add(std::shared_ptr<detail::TweenCore> tween);
    std::vector<FramePhase> Phases() const override { return {FramePhase::Tweens}; }
    void RunPhase(FramePhase phase) override;

    // Top-level live tweens matching `match`, in creation order.
    std::vector<std::shared_ptr<detail::TweenCore>> Find(
        const std::function<bool(const detail::TweenCore&)>& match) const;
    size_t ActiveCount() const;

private:
    void Compact();
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
};

}  // namespace engine
