#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/services/AnalyticsParameter.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Data/Level/GameMode.h"

namespace game {

// The live game's application controller, on the boot scene for the whole run: it drives the boot chain
// (loading screen, data, first world, play), switches the mode HUDs, shows the short notices, gates
// interstitials, picks the background music and tags the ad analytics with the current mode.
class AppManagerBrk_Qv : public foundation::Singleton<AppManagerBrk_Qv> {
public:
    engine::AudioClipPtr bgSound;
    std::vector<engine::AudioClipPtr> nightBgSound;
    std::vector<engine::Color> rarityColors;
    std::vector<engine::Color> qualityColors;
    std::vector<engine::Sprite> qualityIcon;
    std::vector<engine::Sprite> qualityIconUI;
    std::function<void()> finishShowInter;  // nothing uses it

    // The loading screen has closed and play has begun; never goes back.
    bool IsInitialized() const { return isInitialized; }

    void Play();
    void ToggleMode(GameMode mode);
    void ShowNotify(const std::string& content);
    // Interstitials begin only once the player has deposited enough workers.
    bool CanShowInter() const;
    // Never blocks the caller: without an interstitial `finish` runs at once.
    void ShowInter(const std::string& location, std::function<void()> finish);
    void TrackClickEvent(const std::string& buttonId);
    engine::Color GetRarityColor(int value) const;
    engine::Color GetQualityColor(int value) const;
    engine::Sprite GetQualityIcon(int value) const;
    engine::Sprite GetQualityIconUI(int value) const;
    void ChangeMainBGMusic();
    engine::AudioClipPtr GetBgMusic() const;
    void ChangeDay(bool isDay);
    void FirstPlay();
    void OnRate(int stars);

    // The last notice asked for, also when its screen could not open.
    const std::string& LastNotice() const { return lastNotice; }

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitLoadCurrentWorld();
    void OnLoadingClosed();
    bool IsReadyToPlay() const;
    void OnCallShowRewardedVideoAdsMode(const std::string& adType, const std::string& placement, bool hasAds);
    void OnShowAdsSucessMode(const std::string& adType, const std::string& placement);
    static void LogEvent(const std::string& name, std::vector<engine::AnalyticsParameter> parameters = {});

    bool isInitialized = false;
    std::string lastNotice;
    engine::Subscription onCallShowAds;
    engine::Subscription onShowAdsSucess;
    engine::Subscription onRate;
    engine::Subscription onNotice;
};

}  // namespace game
