/*
 * Declares the bar's labels and the calls that fill them. Text references may stay unset, since
 * the methods check them before use. SetData decides which labels show; SetIncome, SetClockTime
 * and SetLuckyState change text only.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace engine {
class GameObject;
}

namespace game {

// The floating bar over a worker: name, rarity, quality, income or lucky wait, and the despawn clock.
class WorkerInforBarBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::TextMesh> incomeText;
    engine::Ref<engine::TextMesh> rarityText;
    engine::Ref<engine::TextMesh> qualityText;
    engine::Ref<engine::TextMesh> godText;
    engine::Ref<engine::TextMesh> luckyText;
    engine::Ref<engine::TextMesh> clockText;
    engine::Ref<engine::GameObject> halloweenIcon;
    engine::Ref<engine::SpriteRenderer> qualityIcon;
    // Taken from the data in SetData: true shows luckyText in place of incomeText.
    bool isLucky = false;

    void SetData(const WorkerDataBrk_Qv& data);
    void SetIncome(const foundation::BigNumber& income);
    // Switches the name together with the clock.
    void ToggleClock(bool value);
    void SetClockTime(float seconds);
    void SetLuckyState(const std::string& text);
};

}  // namespace game
