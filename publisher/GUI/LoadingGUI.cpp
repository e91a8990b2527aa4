/*
 * Fills the boot screen's bar by one of two routes. Open starts a slow fill and, beside it, a
 * coroutine that waits for CheckEnd; if that passes first, a shorter fill replaces the slow one.
 * Either fill ends in IEEndLoad, which holds the screen until the opener's test passes and then
 * closes it.
 */
#include "publisher/GUI/LoadingGUI.h"

#include "engine/core/Debug.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/RemoteConfigManager.h"

namespace publisher {

void LoadingGUI::Open() {
    BaseGUI::Open();
    if (loadImage) loadImage->SetFillAmount(0.f);
    AdManager* ads = AdManager::Ins();
    // With no ad manager the default settings supply the time; a maximum of 5 seconds gives a fill
    // of 6.
    const float duration =
        (ads ? ads->RemoteSettings.MaxTimeLoadAOAInStart : AdsRemoteSetting{}.MaxTimeLoadAOAInStart) + 1.f;
    engine::Debug::LogFormat("Load in {}s.", duration);
    if (ads) {
        ads->isBannerActive = false;
        ads->HideBanner();
    }
    Load(duration, 1.f, [this] { WaitEndLoad(); });
    StartCoroutine(IEWaitAOA());
}

LoadingGUI& LoadingGUI::SetWait(std::function<bool()> test) {
    Wait = std::move(test);
    needWait = true;
    return *this;
}

bool LoadingGUI::CheckEnd() const {
    const AdManager* ads = AdManager::Ins();
    // Without an ad manager the early finish never comes, and the slow fill decides.
    if (!ads || !ads->IsAOAShowed()) return false;
    if (!waitFirebase) return true;
    const RemoteConfigManager* remote = RemoteConfigManager::Ins();
    return remote && remote->IsFetchedDatas();
}

void LoadingGUI::Load(float time, float amount, std::function<void()> finish) {
    loadTween.Kill();  // its completion does not run
    if (!loadImage) {
        engine::Debug::LogError("LoadingGUI has no bar image; loading ends without a bar");
        if (finish) finish();
        return;
    }
    loadTween = engine::Tweens::FillAmount(*loadImage, amount, time)
                    .SetEase(engine::Ease::Linear)
                    .SetUpdate(true)
                    .OnComplete(std::move(finish));
}

void LoadingGUI::WaitEndLoad() {
    loadEnded = true;
    StartCoroutine(IEEndLoad());
}

engine::Routine LoadingGUI::IEWaitAOA() {
    auto ended = engine::WaitUntil([this] { return CheckEnd(); });
    co_await ended;
    // The slow fill got there first and has started the ending itself; a second one must not
    // follow.
    if (loadEnded) co_return;
    // Load kills the slow tween, so WaitEndLoad does not run as well.
    Load(endLoadTime, 1.f, [this] {
        loadEnded = true;
        StartCoroutine(IEEndLoad());
    });
}

engine::Routine LoadingGUI::IEEndLoad() {
    if (needWait) {
        // An empty test counts as passed; otherwise the screen would never close.
        auto ready = engine::WaitUntil([this] { return !Wait || Wait(); });
        co_await ready;
    }
    if (AdManager* ads = AdManager::Ins()) {
        ads->isBannerActive = true;
        ads->ShowBanner();
    }
    Close();
}

}  // namespace publisher
