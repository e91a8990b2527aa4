#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// A timed offer paid with a rewarded video: the bar drains over `timeWait` seconds of real time (the
// popup pauses the game) and an offer left alone is refused.
class SaveGameGUIYrm_Qv : public publisher::ShowMrecGUI {
public:
    ~SaveGameGUIYrm_Qv() override = 0;

    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Image> progressImage;
    float timeWait = 5.f;
    engine::Tween progressTween;

    virtual void Accept() = 0;
    virtual std::string AdsPlacement() const = 0;
    virtual void Deny() { Close(); }

    void Open() override;
    // Closes an open popup once: the accept step may close it before the base closes it again.
    void Close() override;
    void OnClickReviveButton();
    void OnClickNoThanksButton();

protected:
    void SetUp() override;
    // What the accept's video answer does; here, a watched video takes the offer.
    virtual void TakeVideoAnswer(bool success) {
        if (success) Accept();
    }

private:
    bool isOpen = false;
    bool answered = false;      // taken or refused since the last opening
    bool videoPlaying = false;  // an accept's video has not answered yet
};

inline SaveGameGUIYrm_Qv::~SaveGameGUIYrm_Qv() = default;

}  // namespace game
