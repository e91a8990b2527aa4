#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Data/Level/WorkerQualityLava.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// A quality tab of the collection screen: its icon and its selected look.
class IndexTab_Qv : public engine::Component {
public:
    engine::Ref<TogglerGroup_Qv> toggler;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> button;
    std::function<void(IndexTab_Qv&)> OnSelectTab;
    bool isSelected = false;
    WorkerQualityLava quality = WorkerQualityLava::Normal;

    void SetQuality(WorkerQualityLava value);
    void SetSelect(bool value);
    // Nothing when already selected.
    void Click();

protected:
    void Start() override;
};

}  // namespace game
