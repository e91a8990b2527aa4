#pragma once

#include <string>

namespace game {

// What the three play screens' buttons share: a click is reported before its screen opens, and the
// screens every mode reaches open the same way from each of them.
struct PlayGUIClicks {
    static void Track(const std::string& buttonId);

    static void OpenSettings();
    static void OpenShop();
    static void OpenCollection();
    static void OpenRebirth();
    static void OpenModes();
    static void RefreshPosition();
};

}  // namespace game
