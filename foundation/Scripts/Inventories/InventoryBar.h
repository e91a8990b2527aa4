#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"
#include "foundation/Scripts/Inventories/InventoryData.h"

namespace foundation {

// A HUD label of one item's quantity, with the collect animation that flies icons into it.
class InventoryBar : public engine::Component {
public:
    static constexpr int kCollectIcons = 5;

    std::shared_ptr<InventoryData> data;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<HjExtension::UI::GetPointBar> getPointBar;
    engine::AudioClipPtr getSound;

    // Flies the icons from the world `position`, then plays the sound, runs `complete` and refreshes. It
    // changes no quantity: the caller adds it.
    void Get(const engine::Vector3& position, int quantities, std::function<void()> complete);
    void Refresh();

protected:
    void Start() override;

private:
    void Arrived(const std::function<void()>& complete);

    engine::Subscription onChangeQuantity;
};

}  // namespace foundation
