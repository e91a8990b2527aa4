#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/net/WebHosts.h"
#include "engine/services/ServiceSettingsError.h"

namespace engine {

// How the simulated SDKs behave, and where they write what the game sent them. Read from the file that
// `game --settings` names; every field has a default, so an absent file or field means a healthy, fast
// network with full ad fill. The JSON keys are the field names below, grouped as "backend", "ads",
// "attribution" and "hosts" (the web addresses of engine::WebHosts). Secrets (the ad SDK key, the attribution
// token) live only here.
struct ServiceSettings {
    struct Backend {
        // "available", or the failure status the dependency check reports.
        std::string dependencyStatus = "available";
        double dependencyCheckLatency = 0.1;
        double setDefaultsLatency = 0.0;
        double fetchLatency = 0.5;
        bool fetchFails = false;
        double activateLatency = 0.0;
        // The server's values, as texts; a file may hold more (read relative to the settings file),
        // and values given here win over the file's.
        std::map<std::string, std::string> remoteValues;
        std::filesystem::path remoteValuesFile;
    };
    struct Ads {
        std::string sdkKey;
        bool isCheating = false;
        double initLatency = 0.5;
        std::string countryCode = "US";
        double fillRate = 1.0;  // chance that a load finds an ad, 0..1
        double loadLatency = 1.0;
        bool displayFails = false;
        bool rewardedWatchedToEnd = true;
        bool rewardBeforeHidden = true;   // order of the reward and hidden callbacks of a watched video
        double adDuration = 5.0;          // seconds a fullscreen ad stays up
        bool clickFullscreenAds = false;  // the player taps every fullscreen ad once
        std::string networkName = "SimNetwork";
        double revenuePerImpression = 0.002;
    };
    struct Attribution {
        std::string appToken;
        std::string revenueEventToken;
    };

    std::filesystem::path
        saveDir;        // output folder, set by the program and never by the file; empty writes nothing
    std::string runId;  // on every output line, to tell appended runs apart; set by the program
    // Size at which an output file is rotated (ServiceOutput); the program's, never the file's.
    std::uintmax_t outputFileBytes = std::uintmax_t{8} << 20;
    uint32_t seed = 1;  // the SDKs' own draws (fill), apart from the game's generator
    Backend backend;
    Ads ads;
    Attribution attribution;
    WebHosts hosts;

    // Reads a settings file; throws ServiceSettingsError naming the file and field on bad input.
    static ServiceSettings Load(const std::filesystem::path& file);
    // Reads settings from JSON; `source` names the input in errors, `baseDir` resolves relative paths.
    static ServiceSettings FromJson(const nlohmann::json& json, std::string_view source,
                                    const std::filesystem::path& baseDir = {});

    // The settings the SDKs read at each operation. Tests edit them in code.
    static ServiceSettings& Current();
    static void Install(ServiceSettings settings) { Current() = std::move(settings); }
    static void Reset() { Install(ServiceSettings{}); }
};

}  // namespace engine
