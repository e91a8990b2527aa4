#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/services/AdTypes.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "publisher/Ads/AdManagerConfig.h"
#include "publisher/Ads/AdsRemoteSetting.h"

namespace publisher {

// The game's one entry point to advertising: interstitials, rewarded videos, banner, MREC and app-open ad,
// with their pacing rules and the remotely tunable ad settings. All times are on the unscaled clock unless
// a rule says otherwise.
class AdManager : public foundation::Singleton<AdManager> {
public:
    // Developer switch, from the services settings: no interstitial, banner or app-open ad, and every
    // rewarded request succeeds at once.
    bool IsCheating = false;
    bool showLog = true;
    AdManagerConfig AndroidConfigs;
    AdsRemoteSetting RemoteSettings;

    bool isBannerActive = false;
    int numClickBanner = 0;
    float timeFirstLoadAOA = 0.f;
    int curRetryFull = 0;
    float lastTimeShowFull = 0.f;
    int numClickFull = 0;
    std::function<void()> OnFullClosed;
    bool firstShowAOACalled = false;
    float lastTimeCloseRewardInter = 0.f;
    float lastTimeShowAOA = 0.f;
    engine::Coroutine waitShowAOAFocusTween;
    int numClickReward = 0;
    // The video on screen has not paid its reward yet; OnCompleteMethod is its caller.
    bool triggerCompleteMethod = false;
    int currentRetryRewardedVideo = 0;
    int maxRetryCount = 3;
    std::function<void(bool)> OnCompleteMethod;

    static inline engine::Event<> OnInterShowed;
    static inline engine::Event<> OnVideoShowed;
    static inline engine::Event<> OnInitilized;
    static inline engine::Event<std::string, std::string, bool> OnCallShowAds;
    static inline engine::Event<std::string, std::string> OnShowAdsSucess;
    static inline engine::Event<std::string, std::string> OnClickAds;
    static inline engine::Event<engine::AdInfo> OnApplovinAdsRevenuePaid;
    static inline engine::Event<> OnResetTimeShowFull;
    static inline engine::Event<> OnInterDismiss;

    const AdManagerConfig& Configs() const { return AndroidConfigs; }
    bool SettingComplete() const { return settingComplete; }
    bool IsAdsInitialized() const { return isAdsInitialized; }
    bool IsAdsLeaveApp() const { return isAdsLeaveApp; }
    bool IsAOAShowed() const { return isAOAShowed; }

    void ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback);
    void ShowFull(const std::string& location, std::function<void()> callback);
    bool CanShowFull() const;
    bool CheckTimeBetweenShowFull() const;
    bool IsInterReady() const;
    bool IsRewardedReady() const;
    void ResetTimeShowFull();
    void ResetLastTimeCloseRewardInter();
    void AdsLeaveApp() { isAdsLeaveApp = true; }
    void Log(std::string_view text) const;

    // Banner, MREC and app-open ad.
    void ActiveBanner(bool isOn);
    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    void SetMrecPlacement(const std::string& placement);
    void ShowAppOpen(const std::string& location, std::function<void()> callback = nullptr);
    void AppFocus(bool focus);

protected:
    void SetUp() override;
    void OnApplicationPause(bool paused) override { AppFocus(!paused); }

private:
    void InitAds();
    void OnSdkInitialized();
    engine::Routine IELoadAds();
    void OnFirebaseInitComplete();

    void RequestFull();
    void LoadInter();
    void RegisterInterCallbacks();
    engine::Routine IERetryFull(float seconds);
    engine::Routine IECompleteFull();

    void RequestRewardBasedVideo();
    void LoadRewarded();
    void RegisterRewardedCallbacks();
    // A rewarded video that has ended, with its caller, until the answer reaches it a frame later.
    struct EndingRewarded {
        std::function<void(bool)> callback;
        bool rewarded = false;
    };
    void EndRewarded(bool rewarded);
    engine::Routine IECompleteRewarded(std::shared_ptr<EndingRewarded> ending);

    void RequestApplovinBanner();
    void RequestMREC();
    void RequestApplovinAppOpen();
    void LoadAppOpen();
    void WaitAOA();
    engine::Routine IEWaitAOA(float seconds);
    void CheckShowFirstAOA();
    engine::Routine IEWaitShowAOAFocus();
    void CheckShowRefocusAOA();

    static float Now();

    bool settingComplete = false;
    bool isAdsInitialized = false;
    bool isAdsLeaveApp = false;
    bool isAOAShowed = false;
    bool interCallbacksRegistered = false;
    bool rewardedCallbacksRegistered = false;
    bool rewardedOnScreen = false;
    std::shared_ptr<EndingRewarded> endingRewarded;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace publisher
