#pragma once

// Small readings of the screens and the ground shared by the autoplay behaviours of every game.

#include <cmath>

#include "app/AutoPlay/Pilot.h"
#include "app/AutoPlay/Sight.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/GUI/BaseGUI.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"

namespace app {

// Distance over the ground, heights aside.
inline float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

inline bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
inline bool Showing(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// A screen (a HUD or a popup) that shows now. Every screen is a BaseGUI, so one look-up a frame finds
// them all.
template <typename Screen>
Screen* FindScreen(Sight& sight) {
    return sight.FindAmong<Screen, HjExtension::GUI::BaseGUI>();
}

// Whether a popup shows now, read off the screens themselves (the popups' open count follows Open and
// close calls, which a popup opened twice leaves one too high).
inline bool PopupShowing(Sight& sight) {
    return FindScreen<HjExtension::GUI::BasePopupGUI>(sight) != nullptr;
}

// Never done yet, or `seconds` ago.
inline bool Due(double lastAt, double seconds) { return lastAt < 0.0 || Pilot::Now() - lastAt >= seconds; }

}  // namespace app
