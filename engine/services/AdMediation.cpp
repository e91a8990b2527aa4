/*
 * Simulates an ad SDK on top of ServiceClock: requests change a unit's state, and the callbacks
 * are fired later by scheduled closures. A fullscreen unit goes from Idle through Loading to Ready
 * and back to Idle when shown, with one ad on screen at a time across the three fullscreen
 * formats. Banners and MRECs instead load on creation and then run a refresh chain tied to a
 * generation number. Steps are also recorded through ServiceOutput, and outcomes come from the
 * settings and a seeded generator.
 */
#include "engine/services/AdMediation.h"

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceOutput.h"
#include "engine/services/ServiceSettings.h"

namespace engine {
namespace {
// Looked up at each use, so a scheduled closure sees the settings current when it fires.
const ServiceSettings::Ads& Settings() { return ServiceSettings::Current().ads; }
}  // namespace

std::string_view AdMediation::FormatLabel(Format format) {
    switch (format) {
        case Format::Interstitial:
            return "INTER";
        case Format::Rewarded:
            return "REWARDED";
        case Format::AppOpen:
            return "APPOPEN";
        case Format::Banner:
            return "BANNER";
        case Format::MRec:
            return "MREC";
    }
    // Reached only by a value outside the enum.
    return "";
}

// The same seed gives the same sequence of fill draws, so a run can be repeated.
AdMediation::AdMediation() : fillGenerator(ServiceSettings::Current().seed) {}

void AdMediation::InitializeSdk() {
    // A second call while the first is pending, or after it finished, does nothing. A call refused
    // for want of a key sets neither flag, so it can be made again once there is one.
    if (initialized || initializing) return;
    // Like the real SDK, the key may come from the SDK's own settings instead of the caller.
    if (sdkKey.empty()) sdkKey = ServiceSettings::Current().ads.sdkKey;
    if (sdkKey.empty()) {
        Debug::LogError(
            "Ad SDK: no SDK key set (ads.sdkKey in the services settings); it does not initialise");
        return;
    }
    initializing = true;
    // The format is only a filler here: with an empty unit, Record leaves both format and unit
    // out.
    Record("initialize", Format::Interstitial, "");
    ServiceClock::Get().Schedule(Settings().initLatency, [this] {
        // The flags and country code are set before the event, so a handler can start loading ads
        // straight away.
        initializing = false;
        initialized = true;
        configuration.countryCode = Settings().countryCode;
        Record("initialized", Format::Interstitial, "");
        OnSdkInitializedEvent.Invoke(configuration);
    });
}

bool AdMediation::IsTablet() const { return Device::Get().isTablet; }

// Formats other than Rewarded and AppOpen fall through to Interstitial, so pass only fullscreen
// formats. ViewCallbacksOf does likewise with Banner.
AdMediation::FullscreenCallbacks& AdMediation::CallbacksOf(Format format) {
    if (format == Format::Rewarded) return Rewarded;
    if (format == Format::AppOpen) return AppOpen;
    return Interstitial;
}

AdMediation::AdViewCallbacks& AdMediation::ViewCallbacksOf(Format format) {
    return format == Format::MRec ? MRec : Banner;
}

AdInfo AdMediation::MakeInfo(Format format, const std::string& unit, const std::string& placement) const {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = std::string(FormatLabel(format));
    info.networkName = Settings().networkName;
    info.placement = placement;
    // Each impression is worth the same flat amount from the settings.
    info.revenue = Settings().revenuePerImpression;
    return info;
}

bool AdMediation::DrawFill() {
    const double rate = Settings().fillRate;
    // Rates at or beyond the ends are settled without a draw, so they don't advance the generator.
    // In between, a draw from 0 up to 1 is compared with the rate: at 0.25, a draw of 0.2 fills
    // and 0.3 doesn't.
    if (rate >= 1.0) return true;
    if (rate <= 0.0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(fillGenerator) < rate;
}

void AdMediation::Record(std::string_view type, Format format, const std::string& unit,
                         nlohmann::json extra) {
    nlohmann::json line = {{"type", type}};
    if (!unit.empty()) {
        line["format"] = FormatLabel(format);
        line["unit"] = unit;
    }
    // The default `extra` is null, not an object, and is skipped. Keys in `extra` replace those of
    // the same name set above.
    if (extra.is_object()) line.update(extra);
    ServiceOutput::Append(kFile, std::move(line));
}

int AdMediation::LoadCount(Format format, const std::string& unit) const {
    if (format == Format::Banner || format == Format::MRec) {
        // Uses find rather than [], so asking about an unknown unit doesn't create it.
        const auto it = views.find({format, unit});
        return it == views.end() ? 0 : it->second.loads;
    }
    const auto it = fullscreen.find({format, unit});
    return it == fullscreen.end() ? 0 : it->second.loads;
}

int AdMediation::ImpressionCount(Format format) const {
    const auto it = impressions.find(format);
    return it == impressions.end() ? 0 : it->second;
}

// --- Fullscreen formats ------------------------------------------------------------------------------

void AdMediation::LoadFullscreen(Format format, const std::string& unit) {
    // The first load of a unit creates its entry, in the Idle state.
    FullscreenUnit& u = fullscreen[{format, unit}];
    // A load already under way or an ad already waiting is not doubled, as the real SDK does.
    if (u.state != UnitState::Idle) return;
    // Counts requests, including those that fail later or come before initialisation.
    ++u.loads;
    Record("load", format, unit);
    if (!initialized) {
        // The failure is scheduled with no delay rather than raised here, to keep callbacks out of
        // the caller's stack. The unit stays Idle, so it can be loaded again at once.
        ServiceClock::Get().Schedule(0.0, [this, format, unit] {
            const AdError error{AdErrorCode::SdkNotInitialized, "SDK not initialized"};
            Record("load_failed", format, unit, {{"code", static_cast<int>(error.code)}});
            CallbacksOf(format).OnAdLoadFailedEvent.Invoke(unit, error);
        });
        return;
    }
    u.state = UnitState::Loading;
    // Format and unit are captured by value because the caller's string may be gone when the
    // closure runs.
    ServiceClock::Get().Schedule(Settings().loadLatency, [this, format, unit] {
        FullscreenUnit& loading = fullscreen[{format, unit}];
        if (DrawFill()) {
            // The state changes before the event in both branches: a loaded handler finds the ad
            // ready to show, and a failed handler can request another load without being turned
            // away as already loading.
            loading.state = UnitState::Ready;
            Record("loaded", format, unit);
            CallbacksOf(format).OnAdLoadedEvent.Invoke(unit, MakeInfo(format, unit, ""));
        } else {
            loading.state = UnitState::Idle;
            const AdError error{AdErrorCode::NoFill, "No Fill"};
            Record("load_failed", format, unit, {{"code", static_cast<int>(error.code)}});
            CallbacksOf(format).OnAdLoadFailedEvent.Invoke(unit, error);
        }
    });
}

bool AdMediation::IsReady(Format format, const std::string& unit) const {
    const auto it = fullscreen.find({format, unit});
    return it != fullscreen.end() && it->second.state == UnitState::Ready;
}

// Tries the refusals in order: another ad on screen, no ad ready, then the display failure set in
// the settings. The first two leave the unit's state alone; the third comes after the ad was used
// up, so a new load is needed.
void AdMediation::ShowFullscreen(Format format, const std::string& unit, const std::string& placement) {
    Record("show", format, unit, {{"placement", placement}});
    const AdInfo info = MakeInfo(format, unit, placement);
    // `info` is copied into the closure, so the failure event carries the placement of this call.
    const auto fail = [this, format, unit, info](AdError error) {
        ServiceClock::Get().Schedule(0.0, [this, format, unit, info, error] {
            Record("display_failed", format, unit,
                   {{"code", static_cast<int>(error.code)}, {"placement", info.placement}});
            CallbacksOf(format).OnAdDisplayFailedEvent.Invoke(unit, error, info);
        });
    };
    if (showing.active) return fail({AdErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing"});
    if (!IsReady(format, unit)) return fail({AdErrorCode::FullscreenAdNotReady, "Ad not ready"});
    fullscreen[{format, unit}].state = UnitState::Idle;  // an ad is shown once
    if (Settings().displayFails) return fail({AdErrorCode::AdDisplayFailed, "Ad failed to display"});

    // Marked as showing at once, before the displayed event, so a second show in the same frame is
    // refused.
    showing = Showing{true, false, format, unit, info};
    ServiceClock::Get().Schedule(0.0, [this, format, unit, info] {
        // The impression is counted first, so handlers of the displayed event already see it in
        // ImpressionCount.
        ++impressions[format];
        Record("displayed", format, unit, {{"placement", info.placement}});
        FullscreenCallbacks& callbacks = CallbacksOf(format);
        callbacks.OnAdDisplayedEvent.Invoke(unit, info);
        Record("revenue", format, unit,
               {{"placement", info.placement}, {"network", info.networkName}, {"revenue", info.revenue}});
        callbacks.OnAdRevenuePaidEvent.Invoke(unit, info);
        if (Settings().clickFullscreenAds) ClickShowingAd();
    });
    // The duration runs from the show call, not from the displayed event.
    ServiceClock::Get().Schedule(Settings().adDuration, [this] { FinishShowing(); });
}

bool AdMediation::ClickShowingAd() {
    if (!showing.active || showing.clicked) return false;
    // Set before the event, so a handler that clicks again gets false; one showing gives at most
    // one click.
    showing.clicked = true;
    Record("clicked", showing.format, showing.unit, {{"placement", showing.info.placement}});
    CallbacksOf(showing.format).OnAdClickedEvent.Invoke(showing.unit, showing.info);
    return true;
}

void AdMediation::FinishShowing() {
    if (!showing.active) return;
    // The showing is copied and cleared before the callbacks run, so a hidden or reward handler
    // can show the next ad without being told that one is still on screen.
    const Showing done = showing;
    showing = Showing{};
    FullscreenCallbacks& callbacks = CallbacksOf(done.format);
    const bool rewarded = done.format == Format::Rewarded && Settings().rewardedWatchedToEnd;
    const auto reward = [&] {
        Record("reward", done.format, done.unit, {{"placement", done.info.placement}});
        callbacks.OnAdReceivedRewardEvent.Invoke(done.unit, AdReward{"reward", 1}, done.info);
    };
    const auto hide = [&] {
        Record("hidden", done.format, done.unit, {{"placement", done.info.placement}});
        callbacks.OnAdHiddenEvent.Invoke(done.unit, done.info);
    };
    // A rewarded ad watched to the end gives reward then hidden, or hidden then reward, as the
    // settings choose. One not watched to the end gives hidden alone, so game code must not count
    // on either order.
    if (rewarded && Settings().rewardBeforeHidden) reward();
    hide();
    if (rewarded && !Settings().rewardBeforeHidden) reward();
}

// --- Banner and MREC ---------------------------------------------------------------------------------

AdMediation::AdViewUnit& AdMediation::View(Format format, const std::string& unit) {
    // Creates the unit on first use, which lets placement, width or visibility be set before the
    // view is created.
    return views[{format, unit}];
}

AdMediation::AdViewState AdMediation::ViewState(Format format, const std::string& unit) const {
    const auto it = views.find({format, unit});
    return it == views.end() ? AdViewState{} : it->second.state;
}

void AdMediation::CreateAdView(Format format, const std::string& unit, AdViewPosition position) {
    AdViewUnit& v = View(format, unit);
    v.state.created = true;
    // The view stops being visible until its new load fills. The shown flag and placement are left
    // alone, so a show asked for earlier still counts.
    v.state.loaded = false;
    v.state.position = position;
    // Closures carry the generation they started with. After a second creation it is 2, so a timer
    // holding 1 returns without acting, and one refresh chain is left.
    ++v.generation;
    Record("create", format, unit);
    LoadAdView(format, unit, v.generation);
}

void AdMediation::SetAdViewShown(Format format, const std::string& unit, bool shown) {
    AdViewUnit& v = View(format, unit);
    const bool wasVisible = v.state.visible();
    v.state.shown = shown;
    Record(shown ? "show" : "hide", format, unit, {{"placement", v.state.placement}});
    // Pays only on the change from not visible to visible: showing a visible view again pays
    // nothing, but hiding and showing it pays once more.
    if (!wasVisible && v.state.visible()) PayAdView(format, unit);
}

void AdMediation::LoadAdView(Format format, const std::string& unit, uint64_t generation) {
    ++View(format, unit).loads;
    const double latency = initialized ? Settings().loadLatency : 0.0;
    ServiceClock::Get().Schedule(latency, [this, format, unit, generation] {
        AdViewUnit& v = View(format, unit);
        if (v.generation != generation) return;
        // Initialisation is tested again here, because it may have finished since the load was
        // requested. A failed load leaves `loaded` as it was, so an earlier ad stays up when a
        // refresh finds no fill.
        if (initialized && DrawFill()) {
            v.state.loaded = true;
            Record("loaded", format, unit);
            ViewCallbacksOf(format).OnAdLoadedEvent.Invoke(unit, MakeInfo(format, unit, v.state.placement));
            if (View(format, unit).state.visible()) PayAdView(format, unit);
        } else {
            const AdError error = initialized
                                      ? AdError{AdErrorCode::NoFill, "No Fill"}
                                      : AdError{AdErrorCode::SdkNotInitialized, "SDK not initialized"};
            Record("load_failed", format, unit, {{"code", static_cast<int>(error.code)}});
            ViewCallbacksOf(format).OnAdLoadFailedEvent.Invoke(unit, error);
        }
        // Also runs after a failure, so a view created before initialisation gets another try 30
        // seconds later if it is shown.
        ScheduleRefresh(format, unit, generation);
    });
}

// Ad views refresh on their own while shown, whether the last load filled or not.
void AdMediation::ScheduleRefresh(Format format, const std::string& unit, uint64_t generation) {
    ServiceClock::Get().Schedule(kAdViewRefreshSeconds, [this, format, unit, generation] {
        const AdViewUnit& v = View(format, unit);
        if (v.generation != generation) return;
        // A hidden view keeps its timer but loads nothing. Hidden at the 30 and 60 second ticks
        // and shown at 70, it loads at 90.
        if (v.state.shown)
            LoadAdView(format, unit, generation);
        else
            ScheduleRefresh(format, unit, generation);
    });
}

void AdMediation::PayAdView(Format format, const std::string& unit) {
    const AdViewUnit& v = View(format, unit);
    // Counts one impression per payment; ad views have no displayed event.
    ++impressions[format];
    const AdInfo info = MakeInfo(format, unit, v.state.placement);
    Record("revenue", format, unit,
           {{"placement", info.placement}, {"network", info.networkName}, {"revenue", info.revenue}});
    ViewCallbacksOf(format).OnAdRevenuePaidEvent.Invoke(unit, info);
}

bool AdMediation::ClickAdView(Format format, const std::string& unit) {
    const auto it = views.find({format, unit});
    // An unknown unit or one not on screen can't be clicked. Fullscreen formats aren't kept in
    // this map, so they give false too.
    if (it == views.end() || !it->second.state.visible()) return false;
    Record("clicked", format, unit, {{"placement", it->second.state.placement}});
    ViewCallbacksOf(format).OnAdClickedEvent.Invoke(unit, MakeInfo(format, unit, it->second.state.placement));
    return true;
}

}  // namespace engine
