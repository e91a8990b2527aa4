#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Gameplay/Pet/Rarity.h"

namespace variant {

enum class TestEn { T1, T2 };

// The variant's application shell on the boot scene: it opens the loading screen, has the current world
// loaded once the data is in, starts play when the screen closes, and serves notices, the interstitial
// gate and the rarity and quality colours.
class AppManager_Qv : public foundation::Singleton<AppManager_Qv> {
public:
    game::Rarity rarity = game::Rarity::Common;  // nothing reads it
    TestEn test = TestEn::T1;                    // nothing reads it
    engine::AudioClipPtr bgSound;
    std::vector<engine::Color> rarityColors;   // one a Rarity value
    std::vector<engine::Color> qualityColors;  // one a WorkerQuality value
    // The loading screen has closed and play has begun; never goes back.
    bool IsInitialized = false;

    void Play();
    void ChangeMainBGMusic();
    // Play again after a restart, from the world the data now selects.
    void FirstPlay();
    void ShowNotify(const std::string& content);
    void ShowNotify(const std::string& content, engine::Color color, float duration);
    // Interstitials begin once the player has bought far enough along the catalogue.
    bool CanShowInter() const;
    // Never blocks the caller: without an interstitial `finish` runs at once.
    void ShowInter(const std::string& location, std::function<void()> finish);
    // A colour list shorter than its enumeration is a data fault: logged, and white.
    engine::Color GetRarityColor(int value) const;
    engine::Color GetQualityColor(int value) const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitLoadCurrentWorld();
    bool IsReadyToPlay() const;
    void OnRate(int star);

    engine::Subscription onRate;
};

}  // namespace variant
