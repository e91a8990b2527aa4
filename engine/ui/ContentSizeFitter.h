#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes its rectangle to the preferred size of the layout group on the same object.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
