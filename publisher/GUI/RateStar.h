/*
 * Keeps a star's number and callback, both set by the prompt, beside its image and the button that
 * Start looks up.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace publisher {

// One star button of the rate prompt.
class RateStar : public engine::Component {
public:
    engine::Ref<engine::Image> starImage;
    engine::Ref<engine::Button> getButton;
    int star = 0;
    std::function<void(int)> OnSelect;

    void SetStar(int n) { star = n; }
    void SetSprite(const engine::Sprite& sprite);
    void Click();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Identifies the click listener for its removal; 0 until Start has added one.
    int listenerKey = 0;
};

}  // namespace publisher
