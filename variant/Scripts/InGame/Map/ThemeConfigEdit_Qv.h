#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Map/MaterialElement_Qv.h"

namespace variant {

// Turns a world's seasonal theme on or off once at world start, from the remote switch: its decorations
// or the normal ones, and its theme materials.
class ThemeConfigEdit_Qv : public engine::Component {
public:
    engine::Ref<engine::GameObject> themeHalloween;
    engine::Ref<engine::GameObject> themeDefault;
    std::vector<engine::Ref<MaterialElement_Qv>> materialElement;
    bool isActive = false;

    void SetThemeActive(bool active);
    void ToggleTheme() { SetThemeActive(!isActive); }

protected:
    void Start() override;
};

}  // namespace variant
