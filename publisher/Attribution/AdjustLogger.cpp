/*
 * Awake fills in missing tokens and Start subscribes to the ad manager's events, which drive the
 * rest. The first sign of an initialised ad SDK starts attribution. A paid ad is then forwarded as
 * ad revenue and, given an event token, also as an event with a fresh id. The callbacks capture
 * this object, and their subscription handles are kept in its subscriptions list.
 */
#include "publisher/Attribution/AdjustLogger.h"

#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/services/Attribution.h"
#include "engine/services/ServiceSettings.h"
#include "publisher/Ads/AdManager.h"

namespace publisher {

void AdjustLogger::Awake() {
    const auto& settings = engine::ServiceSettings::Current().attribution;
    // A token set on the component wins over the one in the settings.
    if (adjustAppToken.empty()) adjustAppToken = settings.appToken;
    if (revenueEventToken.empty()) revenueEventToken = settings.revenueEventToken;
}

void AdjustLogger::Start() {
    subscriptions.push_back(
        AdManager::OnApplovinAdsRevenuePaid.Subscribe([this](engine::AdInfo info) { OnRevenuePaid(info); }));
    subscriptions.push_back(AdManager::OnInitilized.Subscribe([this] { OnAdsInitialized(); }));
    // The ad SDK may have initialised before this first frame; its event is gone, so start now.
    if (AdManager::Ins() && AdManager::Ins()->IsAdsInitialized()) OnAdsInitialized();
}

void AdjustLogger::OnAdsInitialized() {
    // Both Start and the event can lead here; the flag lets only the first call through.
    if (started) return;
    started = true;
    engine::Debug::Log("Starting the attribution SDK");
    engine::Attribution::Get().Start({adjustAppToken, engine::AttributionEnvironment::Production});
}

void AdjustLogger::OnRevenuePaid(const engine::AdInfo& info) {
    auto& attribution = engine::Attribution::Get();
    attribution.TrackAdRevenue({std::string(engine::Attribution::kSourceAdMediation), info.revenue, "USD",
                                info.networkName, info.adUnitIdentifier, info.placement});
    if (!revenueEventToken.empty())
        attribution.TrackEvent({revenueEventToken, info.revenue, "USD", NewGuid()});
}

std::string AdjustLogger::NewGuid() {
    // Apart from the game's generator, so attribution never shifts a seeded run.
    static std::mt19937_64 generator{std::random_device{}()};
    const uint64_t hi = generator(), lo = generator();
    // Puts the version digit 4 at the head of the third group: 0xABCD becomes 0x4BCD.
    const uint64_t versioned = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Forces the top two bits to 10, so the fourth group begins with 8, 9, a or b.
    const uint64_t variant = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", versioned >> 32, (versioned >> 16) & 0xFFFF,
                       versioned & 0xFFFF, variant >> 48, variant & 0xFFFFFFFFFFFFull);
}

}  // namespace publisher
