/*
 * Rewrites the play-time label on every OnUpdatePlayTime event; Start draws nothing, so the label
 * keeps its earlier text until the first one arrives.
 */
#include "game/GUI/TimeDisplayBrk_Qv.h"

#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "game/Manager/GameplayTime_Qv.h"

namespace game {

void TimeDisplayBrk_Qv::Start() {
    onUpdatePlayTime =
        GameplayTime_Qv::OnUpdatePlayTime.Subscribe([this](float value) { UpdateTime(value); });
}

void TimeDisplayBrk_Qv::UpdateTime(float value) {
    if (timeText) timeText->text = foundation::DateTimeExtension::ToMinuteFormat(value);
}

}  // namespace game
