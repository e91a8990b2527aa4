#pragma once

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/Ads/AdManager.h"

namespace game {

// A pausing popup that offers something for a rewarded video while its bar drains over `timeWait`
// seconds of real time (the popup pauses the game); an offer left alone is refused. One answer an
// opening: a second tap, or a tap while the offer's video plays, changes nothing. `Popup` is the pausing
// popup it opens as.
template <typename Popup>
class TimedOffer : public Popup {
public:
    ~TimedOffer() override = 0;

    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Image> progressImage;
    float timeWait = 5.f;
    engine::Tween progressTween;

    virtual void Accept() = 0;
    virtual std::string AdsPlacement() const = 0;
    virtual void Deny() { this->Close(); }

    void Open() override {
        Popup::Open();
        isOpen = true;
        answered = false;
        videoPlaying = false;
        progressTween.Kill();
        if (!progressImage) return;
        progressImage->SetFillAmount(1.f);
        progressTween = engine::Tweens::FillAmount(*progressImage, 0.f, timeWait)
                            .SetEase(engine::Ease::Linear)
                            .SetUpdate(true)
                            .OnComplete(engine::WeakBind(this, &TimedOffer::OnClickNoThanksButton));
    }
    // Closes an open popup once: the accept step may close it before the offer closes it again.
    void Close() override {
        if (!isOpen) return;
        isOpen = false;
        Popup::Close();
    }

    void OnClickReviveButton() {
        if (answered || videoPlaying) return;
        progressTween.Kill();
        publisher::AdManager* ads = publisher::AdManager::Ins();
        if (!ads) {
            engine::Debug::LogWarning("[TimedOffer] no ad service; the offer stays open");
            return;
        }
        videoPlaying = true;
        ads->ShowRewardedVideo(AdsPlacement(), engine::WeakBind(this, [](TimedOffer& self, bool success) {
                                   self.videoPlaying = false;
                                   if (self.answered) return;
                                   self.answered = success;
                                   self.TakeVideoAnswer(success);
                                   // A failed video leaves the offer open with its bar stopped: the player
                                   // may try again or refuse.
                                   if (success) self.Close();
                               }));
    }
    void OnClickNoThanksButton() {
        // A tap while the offer's video plays refuses nothing, or the reward the video pays for is lost.
        if (answered || videoPlaying) return;
        answered = true;
        Refuse(engine::WeakBind(this, [](TimedOffer& self) {
            self.progressTween.Kill();
            self.Deny();
        }));
    }

protected:
    void SetUp() override {
        Popup::SetUp();
        engine::BindClick(acceptButton, this, &TimedOffer::OnClickReviveButton);
        engine::BindClick(noThanksButton, this, &TimedOffer::OnClickNoThanksButton);
    }
    // What the accept's video answer does; here, a watched video takes the offer.
    virtual void TakeVideoAnswer(bool success) {
        if (success) Accept();
    }
    // How a refusal reaches `deny`: at once here.
    virtual void Refuse(std::function<void()> deny) { deny(); }

private:
    bool isOpen = false;
    bool answered = false;      // taken or refused since the last opening
    bool videoPlaying = false;  // an accept's video has not answered yet
};

template <typename Popup>
TimedOffer<Popup>::~TimedOffer() = default;

}  // namespace game
