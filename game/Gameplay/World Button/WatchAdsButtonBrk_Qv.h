#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/Gameplay/World Button/TextButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

namespace game {

// A world button paid in watched ads from the shared ad-view counter; shows "<watched>/<total>".
class WatchAdsButtonBrk_Qv : public WorldButtonPointBrk_Qv<TextButtonBrk_Qv> {
public:
    int total = 1;
    std::string location;
    std::function<void()> OnGetSucess;

    std::string content() const;
    void SetTotal(int value);
    void OnClickUIButton() override;
    void StartFill();
    void StopFill();

protected:
    void Start() override;
    void OnSpawnFollower(TextButtonBrk_Qv& follower) override;

private:
    engine::Subscription onUpdateWatchCount;
};

}  // namespace game
