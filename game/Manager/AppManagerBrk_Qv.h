#pragma once

#include <string>

#include "foundation/Scripts/Common/Singleton.h"

namespace game {

// The app's one way to show a short notice to the player. The notice popup joins it with the screens;
// until then a notice goes to the log and is kept as the last one shown.
class AppManagerBrk_Qv : public foundation::Singleton<AppManagerBrk_Qv> {
public:
    void ShowNotify(const std::string& content);
    const std::string& LastNotice() const { return lastNotice; }

    // ShowNotify on the instance; logged when there is none, so a refusal is never silent.
    static void Notify(const std::string& content);

private:
    std::string lastNotice;
};

}  // namespace game
