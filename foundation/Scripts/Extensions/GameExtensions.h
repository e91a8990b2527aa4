#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace foundation {

// The once-per-launch start hook, login-day counting, the rate-the-app rule and the store page.
class GameExtensions {
public:
    using Callback = std::function<void()>;
    // Opens the rate screen and has it call `finish` when it closes. The screen lives in a higher layer,
    // which installs this at start-up.
    using RateScreenOpener = std::function<void(Callback finish)>;

    static inline bool IsFirstSessionInDay = false;

    // Run by the engine once per launch after the first scene's creation step (see RegisterStartHooks).
    static void OnGameStart();
    static void SetMobileFPS();
    static void CheckFirstSession();

    // Counts one rate opportunity; opens the rate screen on the 1st and 5th unless already rated,
    // else calls `finish` (which may be empty) at once.
    static void CheckRateApp(Callback finish);
    static bool CanRate();
    static void RateApp(Callback finish);
    static void SetRateScreenOpener(RateScreenOpener opener);

    // Marks the app rated and opens its store page (host from engine::WebHosts::storeHost).
    static void OpenGoogleStore();
    // The product name in lower case with spaces as "_".
    static std::string ProductNameSimplified();
    // Sum of squared distances between consecutive points of an edge (n points, n - 1 terms).
    static float GetTotalSquareMagnitude(const std::vector<engine::Vector2>& edgePoints);
};

// Registers OnGameStart with the engine once; the program calls it before booting the first scene.
void RegisterStartHooks();

}  // namespace foundation
