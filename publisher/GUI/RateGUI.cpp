/*
 * Turns taps on a row of stars into a rating. SetUp numbers the stars and links them and the close
 * button to this popup. The first tap paints the row, starts the delayed close and announces the
 * number; the coroutine then decides about the store page. The callbacks hold a Ref to the popup
 * and test it before use.
 */
#include "publisher/GUI/RateGUI.h"

#include "foundation/Scripts/Extensions/GameExtensions.h"
#include "foundation/Scripts/GUI/GUIController.h"

namespace publisher {

void RateGUI::RegisterAsRateScreen() {
    foundation::GameExtensions::SetRateScreenOpener([](foundation::GameExtensions::Callback finish) {
        RateGUI* gui = HjExtension::GUI::GUIController::Ins().Open<RateGUI>();
        if (gui) {
            gui->CloseCallback = std::move(finish);
        } else if (finish) {
            finish();  // no screen to show: the caller goes on
        }
    });
}

void RateGUI::SetUp() {
    ShowMrecGUI::SetUp();
    engine::Ref<RateGUI> self(this);
    // Counts only the stars present, so an empty slot leaves no gap in the numbers.
    int n = 1;
    for (const auto& star : stars) {
        if (!star) continue;
        star->SetStar(n++);
        star->SetSprite(deactiveSprite);
        star->OnSelect = [self](int k) {
            if (self) self->OnSelectStar(k);
        };
    }
    if (closeButton) {
        closeButton->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
    }
}

void RateGUI::Open() {
    ShowMrecGUI::Open();
    rated = false;
}

void RateGUI::OnSelectStar(int star) {
    if (rated) return;
    rated = true;
    for (const auto& s : stars) {
        // A tap on star 3 lights stars 1 to 3 and dims the others.
        if (s) s->SetSprite(s->star <= star ? activeSprite : deactiveSprite);
    }
    StartCoroutine(IECloseAfterRating(star));
    OnRate.Invoke(star);
}

engine::Routine RateGUI::IECloseAfterRating(int star) {
    co_await engine::WaitSecondsRealtime(timeDelayClose);  // the popup has paused the game
    if (star >= minStar) foundation::GameExtensions::OpenGoogleStore();
    Close();
}

void RateGUI::OnClickClose() {
    Close();
    OnRate.Invoke(0);
}

}  // namespace publisher
