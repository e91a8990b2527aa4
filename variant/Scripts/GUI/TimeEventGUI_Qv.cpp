/*
 * Takes the time left and the phase anew each frame, writes the text itself and lets ShowPhase
 * pick the sprite for each of the two images.
 */
#include "variant/Scripts/GUI/TimeEventGUI_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"

namespace variant {

void TimeEventGUI_Qv::Update() {
    const TimeEventManager_Qv* manager = TimeEventManager_Qv::Ins();
    const float remaining = manager ? manager->GetRemainingTime(eventId) : 0.f;
    const bool isDay = !manager || manager->isDay;
    if (countdownText) {
        countdownText->text = foundation::DateTimeExtension::ToMinuteFormat(remaining);
        countdownText->color = isDay ? kDayColor : kNightColor;
    }
    ShowPhase(bgTime.get(), listBgs, isDay);
    ShowPhase(iconTime.get(), listIcons, isDay);
}

void TimeEventGUI_Qv::ShowPhase(engine::Image* image, const std::vector<engine::Sprite>& sprites,
                                bool isDay) {
    if (!image) return;
    // A list with a single entry still serves the day; at night index 1 is out of range, so the
    // image keeps its sprite.
    const size_t index = isDay ? 0 : 1;
    if (index < sprites.size()) {
        image->sprite = sprites[index];
        return;
    }
    // One flag covers both lists, so a lack met again every frame is logged once for the whole
    // component.
    if (!warnedSprites) {
        warnedSprites = true;
        engine::Debug::LogWarning("[TimeEventGUI] " + gameObject().name() +
                                  ": a sprite list lacks its day and night entries; its image stays");
    }
}

}  // namespace variant
