/*
 * Hands a notice to the listeners of OnNotice, or to the log without any.
 */
#include "game/Data/GameNotice.h"

#include "engine/core/Debug.h"

namespace game {

void GameNotice::Show(const std::string& content) {
    if (OnNotice.HandlerCount() == 0) {
        engine::Debug::LogFormat("[Notify] {}", content);
        return;
    }
    OnNotice.Invoke(content);
}

}  // namespace game
