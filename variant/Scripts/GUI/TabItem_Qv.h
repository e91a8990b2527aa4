#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "variant/Scripts/GUI/TabGroup_Qv.h"

namespace variant {

// A tab of a tabbed screen and the page it opens.
class TabItem_Qv : public engine::Component {
public:
    engine::Ref<TabGroup_Qv> group;
    engine::Sprite onBgSprite;
    engine::Sprite offBgSprite;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Button> mainButton;  // the screen's template wires it to OnClick
    engine::Color offColor = engine::Color::white;
    bool isSelected = false;
    std::function<void(TabItem_Qv&)> OnSelected;

    // Nothing while selected.
    void OnClick();
    void Select();
    void Deselect();
    void SetSelect(bool value);
};

}  // namespace variant
