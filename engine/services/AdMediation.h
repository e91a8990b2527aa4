/*
 * Declares a simulated ad SDK whose public calls are thin wrappers that add a format and pass on
 * to shared private code. Interstitial, rewarded and app-open ads share one load, ready and show
 * path, while banners and MRECs share one create, show and refresh path. Callers subscribe to the
 * public event groups, initialise, then load or create units by identifier. State is kept per pair
 * of format and unit, except for the single fullscreen ad on screen and the per-format impression
 * counts.
 */
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/services/AdTypes.h"

namespace engine {

// The ad-mediation SDK, simulated: fill, latency, display failure and whether a rewarded video is watched to
// the end come from the services settings. Every callback comes later on the main thread, never inside the
// call. What happens is written to "ads.jsonl" in the save folder. The SDK key is never written or logged.
class AdMediation : public RuntimeService {
public:
    // The instance belongs to the current Runtime, so don't keep the reference beyond it.
    static AdMediation& Get() { return Runtime::Current().Service<AdMediation>(); }
    static constexpr std::string_view kFile = "ads.jsonl";
    // How often a visible banner or MREC loads a new ad.
    static constexpr double kAdViewRefreshSeconds = 30.0;

    // The first three formats are kept in `fullscreen` and the last two in `views`; a new format
    // needs a place in every switch or test on this type.
    enum class Format { Interstitial, Rewarded, AppOpen, Banner, MRec };
    static std::string_view FormatLabel(Format format);

    using UnitInfo = Event<const std::string&, const AdInfo&>;
    using UnitError = Event<const std::string&, const AdError&>;
    // Events of one fullscreen format, shared by its units; handlers tell units apart by the first
    // argument. A successful show gives displayed, then revenue paid, then hidden, with a click
    // possible while the ad is up.
    struct FullscreenCallbacks {
        UnitInfo OnAdLoadedEvent;
        UnitError OnAdLoadFailedEvent;
        UnitInfo OnAdDisplayedEvent;
        // Raised instead of the displayed event when a show is refused or fails; no hidden event
        // follows.
        Event<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailedEvent;
        UnitInfo OnAdClickedEvent;
        UnitInfo OnAdHiddenEvent;
        UnitInfo OnAdRevenuePaidEvent;
        Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;  // rewarded only
    };
    // Loaded and revenue events repeat as a visible view refreshes, so they aren't one per
    // creation.
    struct AdViewCallbacks {
        UnitInfo OnAdLoadedEvent;
        UnitError OnAdLoadFailedEvent;
        UnitInfo OnAdClickedEvent;
        UnitInfo OnAdRevenuePaidEvent;
    };
    // What a banner or MREC looks like now, for tests and the summary.
    struct AdViewState {
        bool created = false;
        bool shown = false;  // asked to be visible (may precede creation)
        // Cleared by a new creation, but not by hiding or by a failed refresh.
        bool loaded = false;
        AdViewPosition position = AdViewPosition::BottomCenter;
        float width = 0.f;
        Color backgroundColor{0.f, 0.f, 0.f, 0.f};
        // Read when an event is built, so a change applies from the next event on.
        std::string placement;
        // The single test for payment and clicks. Show before load, or load before show: the view
        // counts as visible once the last of the three becomes true.
        bool visible() const { return created && shown && loaded; }
    };

    AdMediation();

    // Fires once per successful initialisation; subscribe before the latency has passed, as late
    // subscribers aren't called back.
    Event<const AdSdkConfiguration&> OnSdkInitializedEvent;
    FullscreenCallbacks Interstitial;
    FullscreenCallbacks Rewarded;
    FullscreenCallbacks AppOpen;
    AdViewCallbacks Banner;
    AdViewCallbacks MRec;

    // A key set here wins over the one in the settings, but only if set before InitializeSdk;
    // later it changes nothing.
    void SetSdkKey(std::string key) { sdkKey = std::move(key); }
    // Without a key set, takes the one of the services settings; without any, refuses with an error.
    void InitializeSdk();
    // False during the initialisation latency as well; loads made then end in an SdkNotInitialized
    // failure for fullscreen ads.
    bool IsInitialized() const { return initialized; }
    // Holds default values until initialisation finishes.
    const AdSdkConfiguration& GetSdkConfiguration() const { return configuration; }
    bool IsTablet() const;

    void LoadInterstitial(const std::string& unit) { LoadFullscreen(Format::Interstitial, unit); }
    // True from the loaded event until the ad is shown; loading again while it is true does
    // nothing.
    bool IsInterstitialReady(const std::string& unit) const { return IsReady(Format::Interstitial, unit); }
    void ShowInterstitial(const std::string& unit, const std::string& placement) {
        ShowFullscreen(Format::Interstitial, unit, placement);
    }
    void LoadRewardedAd(const std::string& unit) { LoadFullscreen(Format::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const { return IsReady(Format::Rewarded, unit); }
    void ShowRewardedAd(const std::string& unit, const std::string& placement) {
        ShowFullscreen(Format::Rewarded, unit, placement);
    }
    void LoadAppOpenAd(const std::string& unit) { LoadFullscreen(Format::AppOpen, unit); }
    bool IsAppOpenAdReady(const std::string& unit) const { return IsReady(Format::AppOpen, unit); }
    void ShowAppOpenAd(const std::string& unit, const std::string& placement) {
        ShowFullscreen(Format::AppOpen, unit, placement);
    }

    // Starts loading right away; the banner appears once it has loaded and ShowBanner was called,
    // in either order.
    void CreateBanner(const std::string& unit, AdViewPosition position) {
        CreateAdView(Format::Banner, unit, position);
    }
    void ShowBanner(const std::string& unit) { SetAdViewShown(Format::Banner, unit, true); }
    void HideBanner(const std::string& unit) { SetAdViewShown(Format::Banner, unit, false); }
    // Width and background colour are only stored for BannerState; they don't affect loading or
    // payment.
    void SetBannerWidth(const std::string& unit, float width) {
        View(Format::Banner, unit).state.width = width;
    }
    void SetBannerBackgroundColor(const std::string& unit, Color color) {
        View(Format::Banner, unit).state.backgroundColor = color;
    }
    void SetBannerPlacement(const std::string& unit, const std::string& placement) {
        View(Format::Banner, unit).state.placement = placement;
    }
    void CreateMRec(const std::string& unit, AdViewPosition position) {
        CreateAdView(Format::MRec, unit, position);
    }
    void ShowMRec(const std::string& unit) { SetAdViewShown(Format::MRec, unit, true); }
    void HideMRec(const std::string& unit) { SetAdViewShown(Format::MRec, unit, false); }
    void SetMRecPlacement(const std::string& unit, const std::string& placement) {
        View(Format::MRec, unit).state.placement = placement;
    }
    // Returns a copy, so it doesn't follow later changes. An unknown unit gives the defaults.
    AdViewState BannerState(const std::string& unit) const { return ViewState(Format::Banner, unit); }
    AdViewState MRecState(const std::string& unit) const { return ViewState(Format::MRec, unit); }

    // Script hooks for tests: the player taps the fullscreen ad on screen, or a visible banner or MREC.
    bool ClickShowingAd();
    bool ClickAdView(Format format, const std::string& unit);
    // Already true when a successful show call returns, before the displayed event.
    bool IsShowingFullscreenAd() const { return showing.active; }
    // Empty while no fullscreen ad is on screen.
    const std::string& ShowingUnit() const { return showing.unit; }

    int LoadCount(Format format, const std::string& unit) const;
    int ImpressionCount(Format format) const;

private:
    // Loading and Ready both turn away a new load; a failed load or a show returns the unit to
    // Idle.
    enum class UnitState { Idle, Loading, Ready };
    struct FullscreenUnit {
        UnitState state = UnitState::Idle;
        int loads = 0;
    };
    struct AdViewUnit {
        AdViewState state;
        int loads = 0;
        uint64_t generation = 0;  // a new creation cancels the earlier refresh chain
    };
    // The ad on screen. Its info is kept from the show call, so click, reward and hidden events
    // report the same placement.
    struct Showing {
        bool active = false;
        bool clicked = false;
        Format format = Format::Interstitial;
        std::string unit;
        AdInfo info;
    };

    FullscreenCallbacks& CallbacksOf(Format format);
    AdViewCallbacks& ViewCallbacksOf(Format format);
    AdInfo MakeInfo(Format format, const std::string& unit, const std::string& placement) const;
    // Not const, because a draw advances the generator.
    bool DrawFill();
    void Record(std::string_view type, Format format, const std::string& unit, nlohmann::json extra = {});

    void LoadFullscreen(Format format, const std::string& unit);
    bool IsReady(Format format, const std::string& unit) const;
    void ShowFullscreen(Format format, const std::string& unit, const std::string& placement);
    // Run by the timer set in ShowFullscreen; does nothing if no ad is showing.
    void FinishShowing();

    AdViewUnit& View(Format format, const std::string& unit);
    AdViewState ViewState(Format format, const std::string& unit) const;
    void CreateAdView(Format format, const std::string& unit, AdViewPosition position);
    void SetAdViewShown(Format format, const std::string& unit, bool shown);
    // `generation` must be the unit's current one, or the scheduled result is dropped.
    void LoadAdView(Format format, const std::string& unit, uint64_t generation);
    void PayAdView(Format format, const std::string& unit);
    void ScheduleRefresh(Format format, const std::string& unit, uint64_t generation);

    std::string sdkKey;
    bool initialized = false;
    // Covers the gap between the call and the scheduled finish, so two quick calls don't
    // initialise twice.
    bool initializing = false;
    AdSdkConfiguration configuration;
    std::mt19937 fillGenerator;
    // The key pairs format with unit, so one identifier used in two formats has separate states.
    // Map references also stay valid as other units are added.
    std::map<std::pair<Format, std::string>, FullscreenUnit> fullscreen;
    std::map<std::pair<Format, std::string>, AdViewUnit> views;
    // Totals per format over all units; never reset here.
    std::map<Format, int> impressions;
    Showing showing;
};

}  // namespace engine
