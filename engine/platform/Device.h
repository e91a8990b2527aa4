#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace engine {

// What the game knows of the device it runs on. Tests and the program set it; it never changes by itself.
class Device {
public:
    struct Settings {
        std::string decimalSeparator = ".";  // of the device's language
        int screenWidth = 1080;
        int screenHeight = 1920;
        Rect safeArea{0.f, 0.f, 1080.f, 1920.f};
        float dpi = 440.f;
        int refreshRate = 60;
        bool isTablet = false;
        std::string productName = "Worker Field";
        std::string applicationIdentifier = "com.studio.workerfield";
        std::string deviceModel = "Linux";
        std::string countryCode = "US";
    };

    static const Settings& Get();
    static Settings& Edit();
    static void Set(Settings settings);
    static void Reset() { Set(Settings{}); }
};

}  // namespace engine
