#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace variant {

// The jumps left (shown only with a double jump) and a reload sweep after every jump, in game time.
class JumpUI_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> jumpText;
    engine::Ref<engine::Image> reloadImage;
    float reloadTime = 0.5f;
    bool isReloading = false;

    void OnChangeJumpCount(int jumpCount);
    void OnJump() { Reload(); }
    // A jump during a sweep starts another beside it; the first to end hides the image.
    void Reload();

protected:
    void Start() override;

private:
    engine::Subscription onJumpCount;
    engine::Subscription onJump;
};

}  // namespace variant
