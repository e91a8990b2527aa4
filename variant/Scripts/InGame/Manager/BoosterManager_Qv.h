#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "variant/Scripts/Datas/Booster_Qv.h"

namespace variant {

class ShopData_Qv;

// Runs boosters on the player: each use applies its booster, keeps it for its time in game time (it
// stops while a popup pauses the game) and takes it off again, announcing both ends. Different boosters
// run side by side; a booster already running is not started again. It also offers a booster or a skin
// in the gift popup for a video.
class BoosterManager_Qv : public foundation::Singleton<BoosterManager_Qv> {
public:
    std::map<std::string, Booster_Qv::Ptr> usingBooster;  // by ID, while they run
    bool isShowingAds = false;                            // a gift popup of ours is open; nothing reads it

    // (booster, running): true right after it was applied, false right before it is taken off.
    static inline engine::Event<Booster_Qv&, bool> OnUpdateBoosterState;

    // Logs "use_booster" for every call, then starts the use. `placement` says where it was taken.
    void UseBooster(const Booster_Qv::Ptr& booster, const std::string& placement);
    bool IsBoosting(const Booster_Qv& booster) const { return usingBooster.count(booster.ID) > 0; }
    // Takes every running booster off at once; their ends are not announced and their points stay empty.
    void ClearBooster();
    // The skin for a video in the gift popup; a watched one owns it.
    void ShowGetSkin(const std::shared_ptr<ShopData_Qv>& skin);
    // The booster for a video in the gift popup; `finish` runs when the popup closes, taken or not.
    void ShowGetBooster(const Booster_Qv::Ptr& booster, std::function<void()> finish);

private:
    engine::Routine IEUseBooster(Booster_Qv::Ptr booster);
    void ShowAds(const std::string& id, const std::string& name, const std::string& desc,
                 const engine::Sprite& avatar, std::function<void()> success, std::function<void()> finish);
};

}  // namespace variant
