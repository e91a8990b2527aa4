#pragma once

namespace game {
class AppManagerBrk_Qv;
}

namespace content {

// The colours and icons of the worker rarities and qualities that labels and info bars show.
void SetQualityLooks(game::AppManagerBrk_Qv& app);

}  // namespace content
