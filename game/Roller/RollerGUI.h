#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Scripts/GUI/BaseGUI.h"
#include "game/Roller/ListRollerItem.h"

namespace game {

// The roller shop: every roller, owned ones first as of the run's first opening.
class RollerGUI : public HjExtension::GUI::BaseGUI {
public:
    engine::Ref<ListRollerItem> list;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> closeButton;
    bool isInitialized = false;

    void Open() override;
    void OnOpened() override { BaseGUI::OnOpened(); }
    void Init();

protected:
    void Start() override;

private:
    engine::Routine ResetScroll();
};

}  // namespace game
