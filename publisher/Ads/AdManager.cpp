/*
 * Runs interstitial, rewarded, banner, MREC and app-open ads through one mediation SDK. SetUp
 * reads the saved rules, starts the SDK and begins the time limit for the first app-open ad; once
 * the SDK reports ready, the formats are requested in turn. The SDK's event handlers update shared
 * timestamps, click counters and flags, and the show methods test these against RemoteSettings.
 * The end of an interstitial or rewarded video reaches its caller through a coroutine one frame
 * later.
 */
#include "publisher/Ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/ExternalJson.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AdMediation.h"
#include "engine/services/ServiceSettings.h"
#include "foundation/Scripts/Common/HjLogger.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "publisher/Ads/AdName.h"
#include "publisher/Ads/AdSavedSettings.h"
#include "publisher/Analytics/RemoteConfigHelper.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Common/MyAPIExtention.h"
#include "publisher/GUI/RateGUI.h"

namespace publisher {
namespace {

constexpr const char* kSettingsKey = "Settings";
const engine::Color kLogColor(1.f, 0.f, 1.f, 1.f);

engine::AdMediation& Sdk() { return engine::AdMediation::Get(); }

std::string AdLine(std::string_view what, const std::string& unit, const engine::AdInfo& info) {
    return std::string(what) + " " + unit + " " + info.networkName + " " + info.adFormat + " " +
           info.adUnitIdentifier;
}

void RejectRemoteSettings(const std::string& key, std::string_view why) {
    engine::Debug::LogError("[Ad Manager] Remote ad settings under '" + key +
                            "' are not a valid record, kept the current ones: " + std::string(why));
}

}  // namespace

// Unscaled, so the pacing windows keep running while the game's time scale is zero.
float AdManager::Now() { return engine::Time::unscaledTime(); }

void AdManager::Log(std::string_view text) const {
    if (showLog) foundation::HjLogger::Log("[Ad Manager] " + std::string(text), kLogColor);
}

// --- Set-up ------------------------------------------------------------------------------------------

void AdManager::SetUp() {
    // Deployment values come from the services settings, never from code.
    const auto& settings = engine::ServiceSettings::Current().ads;
    IsCheating = settings.isCheating;
    AndroidConfigs.Applovin.SdkKey = settings.sdkKey;

    // The publisher's rate prompt is the screen the foundation's rate rule opens.
    RateGUI::RegisterAsRateScreen();
    subscriptions.push_back(
        RemoteConfigManager::OnFetchComplete.Subscribe([this] { OnFirebaseInitComplete(); }));
    // Read before WaitAOA, which takes its time limit from these settings.
    RemoteSettings =
        foundation::PlayerPrefsExtension::GetValue<AdsRemoteSetting>(kSettingsKey, RemoteSettings);
    InitAds();
    WaitAOA();
}

void AdManager::InitAds() {
    const ApplovinConfigs& ids = Configs().Applovin;
    Log("InitAds");
    Log("Ad unit ids:");
    Log("Show full id: " + ids.InterID);
    Log("RV id: " + ids.RewardedID);
    Log("Banner id: " + ids.BannerID);
    Log("AOA id: " + ids.AppOpenAdsID);
    Log("MREC id: " + ids.MrecID);
    // The interval also runs from set-up, so the first interstitial has to wait a full
    // TimeBetweenShowFull as well.
    ResetTimeShowFull();
    // Subscribed before InitializeSdk, so the ready event cannot be missed.
    subscriptions.push_back(Sdk().OnSdkInitializedEvent.Subscribe(
        [this](const engine::AdSdkConfiguration&) { OnSdkInitialized(); }));
    Sdk().InitializeSdk();
}

void AdManager::OnSdkInitialized() {
    RequestApplovinBanner();
    RequestApplovinAppOpen();
    // Raised before OnInitilized goes out, because ShowFull, CanShowFull and HideBanner turn calls
    // away until it is set, and a listener may call them at once.
    isAdsInitialized = true;
    Log("AdsInitialized");
    StartCoroutine(IELoadAds());
    OnInitilized.Invoke();
}

// Spreads the first loads one second apart: rewarded, then interstitial, then MREC. The waits use
// real time, so a paused game does not hold them up.
engine::Routine AdManager::IELoadAds() {
    RequestRewardBasedVideo();
    co_await engine::WaitSecondsRealtime(1.f);
    RequestFull();
    co_await engine::WaitSecondsRealtime(1.f);
    RequestMREC();
    engine::Debug::Log("Loaded ads");
}

void AdManager::OnFirebaseInitComplete() {
    const std::string& key = Configs().RemoteConfigKey;
    const std::string text = MyAPIExtention::CheckCorrect(RemoteConfigHelper::GetString(key));
    Log("Remote ad settings arrived");
    Log("Key " + key + ": " + text);
    if (text.empty()) {
        RemoteSettings =
            foundation::PlayerPrefsExtension::GetValue<AdsRemoteSetting>(kSettingsKey, RemoteSettings);
    } else {
        // A text that is no valid record changes nothing; the rules in force and the saved record stay.
        try {
            // Parsing fills a copy, so a record that fails halfway through leaves the rules in
            // force untouched. Only a complete read is assigned and saved.
            AdsRemoteSetting read = RemoteSettings;
            engine::ExternalJson::Parse(text).get_to(read);
            RemoteSettings = read;
            engine::PlayerPrefs::SetString(kSettingsKey, RemoteSettings.ToJson().dump());
        } catch (const engine::ExternalJsonError& e) {
            RejectRemoteSettings(key, e.what());
        } catch (const nlohmann::json::exception& e) {
            RejectRemoteSettings(key, e.what());
        }
    }
    // The interstitial interval starts again here whatever the fetch brought. With an interval of
    // 30, settings that arrive at second 12 move the earliest interstitial from 30 to 42.
    ResetTimeShowFull();
    // Set for an empty or rejected text too: it tells that the fetch has been dealt with, not that
    // new values were applied.
    settingComplete = true;
}

// --- Interstitial ------------------------------------------------------------------------------------

void AdManager::ResetTimeShowFull() {
    lastTimeShowFull = Now();
    OnResetTimeShowFull.Invoke();
}

void AdManager::ResetLastTimeCloseRewardInter() { lastTimeCloseRewardInter = Now(); }

// The remaining time is worked out for the log only; the answer comes from the elapsed time. With
// an interval of 30 and the last reset at 100, a call at 112 logs 18 and returns false, and one at
// 130 logs 0 and returns true.
bool AdManager::CheckTimeBetweenShowFull() const {
    const float left =
        std::max(0.f, lastTimeShowFull + static_cast<float>(RemoteSettings.TimeBetweenShowFull) - Now());
    Log(fmt::format("Show full available in {} ", left));
    return Now() - lastTimeShowFull >= static_cast<float>(RemoteSettings.TimeBetweenShowFull);
}

// Two windows must both have passed: the delay after an app-open ad and the interval between
// interstitials. With a delay of 10, an app-open ad stamped at 50 blocks interstitials until 60,
// even if their own interval is over. Whether an ad is loaded is not checked here; ShowFull asks
// IsInterReady for that.
bool AdManager::CanShowFull() const {
    if (IsCheating || !isAdsInitialized) return false;
    if (Now() < lastTimeShowAOA + static_cast<float>(RemoteSettings.TimeDelayInterAfterAOA)) return false;
    return CheckTimeBetweenShowFull();
}

bool AdManager::IsInterReady() const { return Sdk().IsInterstitialReady(Configs().Applovin.InterID); }
bool AdManager::IsRewardedReady() const { return Sdk().IsRewardedAdReady(Configs().Applovin.RewardedID); }

void AdManager::RequestFull() {
    if (numClickFull >= RemoteSettings.MaxClickFull) {
        engine::Debug::Log("Cant request full");
        return;
    }
    if (IsInterReady()) return;
    // The handlers go in before the load starts, so that its result finds them in place.
    RegisterInterCallbacks();
    LoadInter();
}

void AdManager::LoadInter() {
    Sdk().LoadInterstitial(Configs().Applovin.InterID);
    engine::Debug::Log("Load inter: " + Configs().Applovin.InterID);
}

// The flag keeps a repeated request from subscribing twice, which would count each click double
// and start two retries for one failed load.
void AdManager::RegisterInterCallbacks() {
    if (interCallbacksRegistered) return;
    interCallbacksRegistered = true;
    auto& c = Sdk().Interstitial;
    subscriptions.push_back(
        c.OnAdLoadedEvent.Subscribe([this](const std::string& unit, const engine::AdInfo& info) {
            curRetryFull = 0;
            Log(AdLine("AdLoaded", unit, info));
        }));
    subscriptions.push_back(
        c.OnAdLoadFailedEvent.Subscribe([this](const std::string&, const engine::AdError& error) {
            Log("Interstitial failed to load: " + error.message);
            ++curRetryFull;
            // The wait doubles with each failure in a row: 2, 4, 8, 16, 32, then 64 seconds, where
            // the exponent stops at 6. A successful load sets the counter back to 0, so the next
            // failure starts at 2 again.
            StartCoroutine(IERetryFull(std::pow(2.f, static_cast<float>(std::min(6, curRetryFull)))));
        }));
    subscriptions.push_back(
        c.OnAdDisplayedEvent.Subscribe([this](const std::string& unit, const engine::AdInfo& info) {
            // Stamped on display and again on close, so in the end the interval counts from the
            // moment the player is back in the game.
            ResetTimeShowFull();
            lastTimeCloseRewardInter = Now();
            OnInterShowed.Invoke();
            OnShowAdsSucess.Invoke(std::string(AdName::Inter), info.placement);
            Log(AdLine("AdDisplayed", unit, info));
        }));
    subscriptions.push_back(c.OnAdDisplayFailedEvent.Subscribe(
        [this](const std::string&, const engine::AdError& error, const engine::AdInfo&) {
            engine::Debug::LogError(error.message);
            // Nothing was shown, but the caller still has to go on: a new ad is loaded and the
            // close callback runs as it would after a real ad.
            LoadInter();
            StartCoroutine(IECompleteFull());
        }));
    subscriptions.push_back(
        c.OnAdClickedEvent.Subscribe([this](const std::string&, const engine::AdInfo& info) {
            OnClickAds.Invoke(std::string(AdName::Inter), info.placement);
            isAdsLeaveApp = true;
            ++numClickFull;
        }));
    subscriptions.push_back(c.OnAdHiddenEvent.Subscribe([this](const std::string&, const engine::AdInfo&) {
        lastTimeCloseRewardInter = Now();
        ResetTimeShowFull();
        LoadInter();
        // The coroutine waits a frame before it calls back, so OnInterDismiss listeners run before
        // the callback given to ShowFull.
        StartCoroutine(IECompleteFull());
        OnInterDismiss.Invoke();
        // The saved count stops at 3: a stored 2 becomes 3, and from then on nothing is written.
        if (AdSavedSettings::NumInterShowed() <= 2)
            AdSavedSettings::SetNumInterShowed(AdSavedSettings::NumInterShowed() + 1);
    }));
    subscriptions.push_back(c.OnAdRevenuePaidEvent.Subscribe(
        [](const std::string&, const engine::AdInfo& info) { OnApplovinAdsRevenuePaid.Invoke(info); }));
}

engine::Routine AdManager::IERetryFull(float seconds) {
    co_await engine::WaitSeconds(seconds);  // scaled: the retry waits while the game is paused
    LoadInter();
}

// The callback means that the game may go on, not that an ad was seen. If an ad is shown, it runs
// after the close or a display failure; if the request is turned down, it runs on the next frame.
void AdManager::ShowFull(const std::string& location, std::function<void()> callback) {
    OnFullClosed = std::move(callback);
    if (isAdsInitialized && !IsCheating) {
        // Sent before the pacing check, so listeners also hear of requests that are then turned
        // down, along with whether an ad was loaded.
        OnCallShowAds.Invoke(std::string(AdName::Inter), location, IsInterReady());
        if (CanShowFull() && IsInterReady()) {
            // The ad itself can take focus from the app; the flag tells CheckShowRefocusAOA that
            // the coming return was caused by an ad.
            isAdsLeaveApp = true;
            // Restarting the interval before the SDK reports the display makes a second request in
            // that gap fail CheckTimeBetweenShowFull, as long as the interval is above zero.
            ResetTimeShowFull();
            Log("Show inter: " + Configs().Applovin.InterID);
            Sdk().ShowInterstitial(Configs().Applovin.InterID, location);
            return;
        }
    }
    StartCoroutine(IECompleteFull());
}

engine::Routine AdManager::IECompleteFull() {
    // The wait takes the callback out of the SDK's event dispatch and, for a refused request, out
    // of the ShowFull call that is still running.
    co_await engine::NextFrame();
    // Taken out first: the callback may ask for the next interstitial.
    if (auto closed = std::exchange(OnFullClosed, nullptr)) closed();
}

// --- Rewarded video ----------------------------------------------------------------------------------

void AdManager::RequestRewardBasedVideo() {
    if (IsRewardedReady()) return;
    RegisterRewardedCallbacks();
    LoadRewarded();
}

void AdManager::LoadRewarded() { Sdk().LoadRewardedAd(Configs().Applovin.RewardedID); }

void AdManager::RegisterRewardedCallbacks() {
    if (rewardedCallbacksRegistered) return;
    rewardedCallbacksRegistered = true;
    auto& c = Sdk().Rewarded;
    subscriptions.push_back(c.OnAdLoadedEvent.Subscribe(
        [this](const std::string&, const engine::AdInfo&) { currentRetryRewardedVideo = 0; }));
    subscriptions.push_back(
        c.OnAdLoadFailedEvent.Subscribe([this](const std::string&, const engine::AdError& error) {
            Log("Rewarded ad failed to load with error code: " + std::string(engine::ToString(error.code)));
            // Failed loads are repeated at once, up to maxRetryCount times in a row: with 3, the
            // first failure and two more each start a new load, and the fourth does not. After
            // that, a request in ShowRewardedVideo that finds no ad ready starts the next load.
            if (currentRetryRewardedVideo < maxRetryCount) {
                ++currentRetryRewardedVideo;
                LoadRewarded();
            }
        }));
    subscriptions.push_back(
        c.OnAdDisplayedEvent.Subscribe([this](const std::string&, const engine::AdInfo& info) {
            OnVideoShowed.Invoke();
            OnShowAdsSucess.Invoke(std::string(AdName::Rewarded), info.placement);
            // Written directly, so OnResetTimeShowFull listeners hear nothing at this point; they
            // are told when the video ends.
            lastTimeShowFull = Now();
        }));
    subscriptions.push_back(c.OnAdDisplayFailedEvent.Subscribe(
        [this](const std::string&, const engine::AdError& error, const engine::AdInfo&) {
            Log("Rewarded ad failed to display with error code: " +
                std::string(engine::ToString(error.code)));
            LoadRewarded();
            // The caller still gets its answer: no ad was watched.
            EndRewarded(false);
        }));
    subscriptions.push_back(
        c.OnAdClickedEvent.Subscribe([this](const std::string&, const engine::AdInfo& info) {
            OnClickAds.Invoke(std::string(AdName::Rewarded), info.placement);
            isAdsLeaveApp = true;
            ++numClickReward;
        }));
    subscriptions.push_back(c.OnAdReceivedRewardEvent.Subscribe(
        [this](const std::string&, const engine::AdReward&, const engine::AdInfo&) {
            triggerCompleteMethod = false;
            LoadRewarded();
            EndRewarded(true);
            // The saved count stops at 3, after which nothing more is written.
            if (AdSavedSettings::NumRewardShowed() < 3)
                AdSavedSettings::SetNumRewardShowed(AdSavedSettings::NumRewardShowed() + 1);
        }));
    subscriptions.push_back(c.OnAdHiddenEvent.Subscribe([this](const std::string&, const engine::AdInfo&) {
        lastTimeCloseRewardInter = Now();
        ResetTimeShowFull();
        LoadRewarded();
        // False only says that the close itself brings no reward. If the reward event came first,
        // the pending answer already holds true and this call does not clear it.
        EndRewarded(false);
    }));
    subscriptions.push_back(c.OnAdRevenuePaidEvent.Subscribe(
        [](const std::string&, const engine::AdInfo& info) { OnApplovinAdsRevenuePaid.Invoke(info); }));
}

void AdManager::ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback) {
    OnCallShowAds.Invoke(std::string(AdName::Rewarded), location, IsRewardedReady());
    // An answer given at once never touches the video on screen or one whose answer is on its way: a
    // request made while a video plays, or right after it, cannot take or drop that video's reward.
    if (IsCheating) {
        if (callback) callback(true);
        return;
    }
    if (!IsRewardedReady()) {
        // The caller gets false now, but the load started here gives a later request a chance to
        // succeed.
        LoadRewarded();
        if (callback) callback(false);
        return;
    }
    if (rewardedOnScreen) {
        Log("Rewarded video refused: another one is on screen");
        if (callback) callback(false);
        return;
    }
    OnCompleteMethod = std::move(callback);
    triggerCompleteMethod = true;
    rewardedOnScreen = true;
    // Lets go of the previous video's record, so that a reward reported from here on is not
    // credited to it. Its answer is not lost, since the coroutine that delivers it holds its own
    // reference.
    endingRewarded.reset();
    isAdsLeaveApp = true;
    Log("Show vd: " + Configs().Applovin.RewardedID);
    Sdk().ShowRewardedAd(Configs().Applovin.RewardedID, location);
}

// Only the first call for a video starts an answer; later ones can at most raise it to true.
// Reward then close: the first call takes the caller and sets true, the second changes nothing,
// and the answer is true. Close then reward within the same frame: the answer starts as false and
// is raised before it goes out. A close alone gives false. Once the answer is out, endingRewarded
// is empty and a late reward has no effect.
void AdManager::EndRewarded(bool rewarded) {
    // The first end callback of a video (reward, close or display failure) takes its caller; a reward
    // reported in the same dispatch, before or after the close, still counts when the answer goes out.
    if (rewardedOnScreen) {
        rewardedOnScreen = false;
        triggerCompleteMethod = false;
        endingRewarded = std::make_shared<EndingRewarded>();
        endingRewarded->callback = std::exchange(OnCompleteMethod, nullptr);
        StartCoroutine(IECompleteRewarded(endingRewarded));
    }
    if (rewarded && endingRewarded) endingRewarded->rewarded = true;
}

// The record is passed by value, so the coroutine keeps it alive even when a new video has
// replaced the member.
engine::Routine AdManager::IECompleteRewarded(std::shared_ptr<EndingRewarded> ending) {
    ResetTimeShowFull();
    co_await engine::NextFrame();
    // Cleared only if it is still this video's record; a newer video may have put its own there
    // during the wait. It happens before the callback, which may itself ask for another video.
    if (endingRewarded == ending) endingRewarded.reset();
    // The result is read only now, after the wait, so a reward reported later in the same frame as
    // the close is included.
    if (ending->callback) ending->callback(ending->rewarded);
}

// --- Banner ------------------------------------------------------------------------------------------

void AdManager::RequestApplovinBanner() {
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
        Log("RequestCan'tRequest");
        return;
    }
    const ApplovinConfigs& cfg = Configs().Applovin;
    auto& c = Sdk().Banner;
    subscriptions.push_back(c.OnAdLoadFailedEvent.Subscribe(
        [this](const std::string&, const engine::AdError&) { Log("FailLoadBanner"); }));
    subscriptions.push_back(c.OnAdClickedEvent.Subscribe([this](const std::string&, const engine::AdInfo&) {
        isAdsLeaveApp = true;
        ++numClickBanner;
        // Equality makes the hide happen once, on the click that reaches the limit. With a limit
        // of 3, the third click hides the banner, and ShowBanner refuses from then on.
        if (numClickBanner == RemoteSettings.MaxClickBanner) HideBanner();
    }));
    subscriptions.push_back(c.OnAdRevenuePaidEvent.Subscribe(
        [](const std::string&, const engine::AdInfo& info) { OnApplovinAdsRevenuePaid.Invoke(info); }));
    // The width depends on the device class, 800 on tablets and 350 elsewhere, and is set ahead of
    // creating the banner.
    if (cfg.AdjustSizeBanner) Sdk().SetBannerWidth(cfg.BannerID, Sdk().IsTablet() ? 800.f : 350.f);
    Sdk().CreateBanner(cfg.BannerID, cfg.BannerPosition);
    // Black gives an opaque background; any other setting gives white with zero alpha, which is
    // fully transparent.
    Sdk().SetBannerBackgroundColor(cfg.BannerID, cfg.BannerColor == BannerColor::Black
                                                     ? engine::Color(0.f, 0.f, 0.f, 1.f)
                                                     : engine::Color(1.f, 1.f, 1.f, 0.f));
}

void AdManager::ActiveBanner(bool isOn) {
    // Keeps the game's wish even when ShowBanner refuses. The app-open handlers read it to decide
    // whether to hide the banner and bring it back.
    isBannerActive = isOn;
    if (isOn)
        ShowBanner();
    else
        HideBanner();
}

void AdManager::ShowBanner() {
    if (IsCheating || !RemoteSettings.IsShowBanner) return;
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
        Log("Can't Request Banner");
        return;
    }
    Log("ShowBanner: " + Configs().Applovin.BannerID);
    Sdk().ShowBanner(Configs().Applovin.BannerID);
}

void AdManager::HideBanner() {
    if (!isAdsInitialized) return;
    Log("Hide banner");
    Sdk().HideBanner(Configs().Applovin.BannerID);
}

// --- MREC --------------------------------------------------------------------------------------------

void AdManager::RequestMREC() {
    const ApplovinConfigs& cfg = Configs().Applovin;
    // An empty unit id switches the format off; ShowMREC and HideMREC make the same test, so
    // neither acts on an MREC that was not created.
    if (cfg.MrecID.empty()) return;
    auto& c = Sdk().MRec;
    subscriptions.push_back(c.OnAdLoadedEvent.Subscribe(
        [this](const std::string&, const engine::AdInfo&) { Log("MREC loaded"); }));
    subscriptions.push_back(c.OnAdLoadFailedEvent.Subscribe(
        [this](const std::string&, const engine::AdError& error) { Log("MREC failed: " + error.message); }));
    subscriptions.push_back(
        c.OnAdClickedEvent.Subscribe([this](const std::string&, const engine::AdInfo& info) {
            Log("MREC clicked");
            OnClickAds.Invoke(std::string(AdName::Mrec), info.placement);
        }));
    subscriptions.push_back(c.OnAdRevenuePaidEvent.Subscribe(
        [](const std::string&, const engine::AdInfo& info) { OnApplovinAdsRevenuePaid.Invoke(info); }));
    Sdk().CreateMRec(cfg.MrecID, cfg.MRECPosition);
    engine::Debug::Log("Load MREC");
}

void AdManager::ShowMREC() {
    if (!RemoteSettings.IsShowMREC || Configs().Applovin.MrecID.empty()) return;
    Sdk().ShowMRec(Configs().Applovin.MrecID);
    Log("Show MREC");
}

void AdManager::HideMREC() {
    if (Configs().Applovin.MrecID.empty()) return;
    Sdk().HideMRec(Configs().Applovin.MrecID);
    Log("Hide MREC");
}

void AdManager::SetMrecPlacement(const std::string& placement) {
    Sdk().SetMRecPlacement(Configs().Applovin.MrecID, placement);
}

// --- App-open ad -------------------------------------------------------------------------------------

void AdManager::RequestApplovinAppOpen() {
    auto& c = Sdk().AppOpen;
    // Fires for every app-open load, including the reloads after a close; firstShowAOACalled lets
    // only the first one count as the start-up ad.
    subscriptions.push_back(c.OnAdLoadedEvent.Subscribe(
        [this](const std::string&, const engine::AdInfo&) { CheckShowFirstAOA(); }));
    subscriptions.push_back(
        c.OnAdLoadFailedEvent.Subscribe([this](const std::string&, const engine::AdError& error) {
            Log(fmt::format("LoadAOAFailed: {0} {1} - {2}", static_cast<int>(error.code), error.message,
                            std::string(engine::ToString(error.code)) + ": " + error.message));
            LoadAppOpen();
        }));
    subscriptions.push_back(
        c.OnAdDisplayedEvent.Subscribe([this](const std::string&, const engine::AdInfo& info) {
            OnShowAdsSucess.Invoke(std::string(AdName::AOA), info.placement);
            // Calls HideBanner rather than ActiveBanner(false), so isBannerActive stays true and
            // the close handler knows to show the banner again.
            if (isBannerActive) HideBanner();
            lastTimeShowAOA = Now();
        }));
    subscriptions.push_back(c.OnAdDisplayFailedEvent.Subscribe(
        [this](const std::string&, const engine::AdError&, const engine::AdInfo&) {
            Log("ShowAOAFailed");
            LoadAppOpen();
        }));
    subscriptions.push_back(c.OnAdClickedEvent.Subscribe([](const std::string&, const engine::AdInfo& info) {
        OnClickAds.Invoke(std::string(AdName::AOA), info.placement);
    }));
    subscriptions.push_back(c.OnAdHiddenEvent.Subscribe([this](const std::string&, const engine::AdInfo&) {
        LoadAppOpen();
        isAOAShowed = true;
        if (isBannerActive) ShowBanner();
        // Stamped again on close, so the delays for interstitials and for the next refocus ad
        // count from the end of this ad and not from its start.
        lastTimeShowAOA = Now();
    }));
    subscriptions.push_back(c.OnAdRevenuePaidEvent.Subscribe(
        [](const std::string&, const engine::AdInfo& info) { OnApplovinAdsRevenuePaid.Invoke(info); }));
    LoadAppOpen();
}

void AdManager::LoadAppOpen() { Sdk().LoadAppOpenAd(Configs().Applovin.AppOpenAdsID); }

void AdManager::WaitAOA() {
    timeFirstLoadAOA = engine::Time::time();
    // The length of the wait is fixed here. Settings fetched later do not change it, though
    // CheckShowFirstAOA reads the limit afresh when an ad loads.
    StartCoroutine(IEWaitAOA(RemoteSettings.MaxTimeLoadAOAInStart));
}

// Races against the first app-open load, and whichever comes first sets firstShowAOACalled. If
// time runs out, isAOAShowed also becomes true although no ad was seen: it then means that nobody
// needs to wait for one.
engine::Routine AdManager::IEWaitAOA(float seconds) {
    co_await engine::WaitSecondsRealtime(seconds);
    if (!firstShowAOACalled) {
        Log("Cant show AOA. Time Over!");
        isAOAShowed = true;
        firstShowAOACalled = true;
    }
}

void AdManager::CheckShowFirstAOA() {
    const float waited = engine::Time::time() - timeFirstLoadAOA;
    Log(fmt::format("Check show AOA: Total time Load: {0}. Max time load: {1}", waited,
                    RemoteSettings.MaxTimeLoadAOAInStart));
    if (firstShowAOACalled) return;
    // Set before the checks below, so the start-up ad has one chance only: an ad skipped here is
    // not tried again on the next load.
    firstShowAOACalled = true;
    if (engine::Time::time() > timeFirstLoadAOA + RemoteSettings.MaxTimeLoadAOAInStart) {
        Log("Skip AOA");
        return;
    }
    // With SkipAOAInFirstTimeLogin on, the first load to get this far shows no ad and only saves
    // the flag. The next session finds the flag set and shows its start-up ad.
    if (!RemoteSettings.SkipAOAInFirstTimeLogin || AdSavedSettings::IsSkippedAOA()) {
        ShowAppOpen("first_open");
        return;
    }
    AdSavedSettings::SetIsSkippedAOA(true);
}

void AdManager::ShowAppOpen(const std::string& location, std::function<void()> /*callback*/) {
    Log("Show AOA: " + location);
    // Stamped before anything is checked, so a call that shows nothing also starts the refocus and
    // interstitial delays.
    lastTimeShowAOA = Now();
    if (IsCheating || !RemoteSettings.IsShowAOA) {
        isAOAShowed = true;
        return;
    }
    const std::string& unit = Configs().Applovin.AppOpenAdsID;
    const bool ready = Sdk().IsAppOpenAdReady(unit);
    OnCallShowAds.Invoke(std::string(AdName::AOA), location, ready);
    if (ready) {
        Sdk().ShowAppOpenAd(unit, location);
        isAdsLeaveApp = true;
    }
}

// Only one refocus check is ever pending: a new gain of focus restarts the 0.2 second wait, and a
// loss of focus cancels it. A brief flicker of focus therefore shows no ad.
void AdManager::AppFocus(bool focus) {
    Log(std::string("Application focuse: ") + (focus ? "True" : "False"));
    if (focus) {
        StopCoroutine(waitShowAOAFocusTween);
        waitShowAOAFocusTween = StartCoroutine(IEWaitShowAOAFocus());
    } else {
        StopCoroutine(waitShowAOAFocusTween);
        waitShowAOAFocusTween = {};
    }
}

engine::Routine AdManager::IEWaitShowAOAFocus() {
    // The short wait lets events that come with the return, such as an ad's close, update the
    // timestamps before they are tested.
    co_await engine::WaitSecondsRealtime(0.2f);
    CheckShowRefocusAOA();
}

// An ad on return needs both delays to have passed and the return not to stem from an ad. With
// TimeBetweenRefocusShow at 20 and the last app-open ad stamped at 100, a return at 115 stops at
// the first delay.
void AdManager::CheckShowRefocusAOA() {
    if (!RemoteSettings.IsRefocusShowAds) return;
    const float now = Now();
    if (now < lastTimeShowAOA + static_cast<float>(RemoteSettings.TimeBetweenRefocusShow)) {
        engine::Debug::Log("Delay AOA from last time");
        return;
    }
    engine::Debug::Log(fmt::format("Last time: {}", lastTimeCloseRewardInter));
    engine::Debug::Log(fmt::format("Last time: {}", now));
    if (now < lastTimeCloseRewardInter + static_cast<float>(RemoteSettings.TimeDelayAOAAfterInterReward)) {
        engine::Debug::Log("Delay AOA After Inter/Reward");
        return;
    }
    if (!isAdsLeaveApp) {
        ShowAppOpen("app_unpause");
        return;
    }
    engine::Debug::Log("Ads leave app");
    // The flag excuses one return. It is spent only here, so a return stopped by either delay
    // above leaves it set for the next one.
    isAdsLeaveApp = false;
}

}  // namespace publisher
