#include "game/Manager/AppManagerBrk_Qv.h"

#include "engine/core/Debug.h"

namespace game {

void AppManagerBrk_Qv::ShowNotify(const std::string& content) {
    lastNotice = content;
    engine::Debug::LogFormat("[Notify] {}", content);
}

void AppManagerBrk_Qv::Notify(const std::string& content) {
    if (AppManagerBrk_Qv* app = Ins()) {
        app->ShowNotify(content);
    } else {
        engine::Debug::LogFormat("[Notify] {}", content);
    }
}

}  // namespace game
