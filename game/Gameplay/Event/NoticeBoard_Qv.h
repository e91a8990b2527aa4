#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Gameplay/Event/EventData_Qv.h"

namespace game {

// A board in the world naming the coming or running night event, with the time to its start or end.
class NoticeBoard_Qv : public engine::Component {
public:
    engine::Ref<engine::TextMesh> timeText;
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::GameObject> iconImg;
    engine::Color timeColor = engine::Color::white;

    void SetEvent(const EventData_Qv* data);
    void UpdateCycleTime(float time);

protected:
    void Start() override;

private:
    engine::Subscription onUpdateCycleTime;
    engine::Subscription onChangeEvent;
};

}  // namespace game
