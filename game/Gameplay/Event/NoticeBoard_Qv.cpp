/*
 * Shows an event's picture and name, and a countdown fed by the day cycle. Start draws the current
 * event first and then subscribes, so the board is filled before any change is announced; SetEvent
 * also stores the colour that UpdateCycleTime later uses.
 */
#include "game/Gameplay/Event/NoticeBoard_Qv.h"

#include "engine/math/Vector3.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "foundation/Scripts/Extensions/StringExtension.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"

namespace game {

void NoticeBoard_Qv::Start() {
    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    SetEvent(dayTime ? dayTime->CurrentEvent.get() : nullptr);
    onUpdateCycleTime =
        DayTimeManager_Qv::OnUpdateCycleTime.Subscribe([this](float time) { UpdateCycleTime(time); });
    onChangeEvent =
        DayTimeManager_Qv::OnChangeEvent.Subscribe([this](const EventData_Qv* data) { SetEvent(data); });
}

void NoticeBoard_Qv::SetEvent(const EventData_Qv* data) {
    // Without events there is nothing to announce; the board keeps what it shows.
    if (!data) return;
    // The picture's scale is set outright, not multiplied, so switching between events does not
    // build up: 3 for a large picture, 5 for the others.
    if (iconImg) iconImg->transform().SetLocalScale(engine::Vector3::one * (data->AvtBig ? 3.f : 5.f));
    if (icon) icon->sprite = data->Avatar;
    if (nameText) {
        nameText->text = data->Name;
        nameText->color = engine::Color::white;
    }
    if (const AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins()) {
        // Takes effect on the countdown at the next UpdateCycleTime, since the text is not rebuilt
        // here.
        timeColor = app->GetQualityColor(static_cast<int>(data->WorkerType));
    }
}

void NoticeBoard_Qv::UpdateCycleTime(float time) {
    if (!timeText) return;
    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    // Without a manager it counts as day, so the text reads "Start in: ".
    const bool isDay = !dayTime || dayTime->IsDay();
    timeText->text = std::string(isDay ? "Start in: " : "End in: ") +
                     foundation::StringExtension::GetColorText(
                         foundation::DateTimeExtension::ToMinuteFormat(time), timeColor);
}

}  // namespace game
