/*
 * Hands the denial to the app manager's interstitial call, or runs it at once when there is no app
 * manager.
 */
#include "game/GUI/SaveGameGUIYrm_Qv.h"

#include <utility>

#include "game/Manager/AppManagerBrk_Qv.h"

namespace game {

void SaveGameGUIYrm_Qv::Refuse(std::function<void()> deny) {
    if (AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins()) {
        app->ShowInter("close_gift", std::move(deny));
    } else {
        deny();
    }
}

}  // namespace game
