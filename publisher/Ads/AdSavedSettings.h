/*
 * Declares static accessors for three stored preferences, one flag and two counts, and exposes
 * their key strings publicly; the class has no instance state of its own.
 */
#pragma once

namespace publisher {

// The ad service's values in the preference store.
class AdSavedSettings {
public:
    static constexpr const char* kIsSkippedAOA = "IsSkippedAOA";
    static constexpr const char* kNumInterShowed = "NumInterShowed";
    static constexpr const char* kNumRewardShowed = "NumRewardShowed";

    static bool IsSkippedAOA();
    static void SetIsSkippedAOA(bool value);
    static int NumInterShowed();
    static void SetNumInterShowed(int value);
    static int NumRewardShowed();
    static void SetNumRewardShowed(int value);
};

}  // namespace publisher
