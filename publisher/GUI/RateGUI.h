#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "publisher/GUI/RateStar.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace publisher {

// The rate-the-app prompt: one tap on a star rates; enough stars open the store page. Every outcome is
// announced through OnRate (0 for a close without rating).
class RateGUI : public ShowMrecGUI {
public:
    float timeDelayClose = 0.5f;
    int minStar = 4;
    engine::Sprite activeSprite;
    engine::Sprite deactiveSprite;
    std::vector<engine::Ref<RateStar>> stars;
    engine::Ref<engine::Button> closeButton;
    bool rated = false;

    static inline engine::Event<int> OnRate;

    void Open() override;
    std::string Location() const override { return "RateGUI"; }

    // Makes this the screen the foundation's rate rule opens.
    static void RegisterAsRateScreen();

protected:
    void SetUp() override;

private:
    void OnSelectStar(int star);
    void OnClickClose();
    engine::Routine IECloseAfterRating(int star);
};

}  // namespace publisher
