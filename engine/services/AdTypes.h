/*
 * Plain value types that carry ad details, errors, rewards, SDK settings and view positions. The
 * one piece of logic turns an error code into a readable name.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the ad SDK reports about one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
    std::string networkName;
    std::string placement;
    // Zero is also the value before the callback, so 0.0 alone does not show that revenue was
    // reported.
    double revenue = 0.0;  // US dollars; set on the revenue callback
};

enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    NetworkError = -1000,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    AdDisplayFailed = -4205,
    SdkNotInitialized = -5000,
};

// The switch has no default, so a compiler that warns about unhandled enumerators points out a
// newly added code. A number outside the list, such as 500 cast to the enum, matches no case and
// also reads "Unspecified".
inline std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NoNetwork:
            return "NoNetwork";
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case AdErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case AdErrorCode::SdkNotInitialized:
            return "SdkNotInitialized";
        case AdErrorCode::Unspecified:
            break;
    }
    return "Unspecified";
}

struct AdError {
    // Without this initializer a new error could hold a number that names no code.
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdSdkConfiguration {
    std::string countryCode;
};

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

}  // namespace engine
