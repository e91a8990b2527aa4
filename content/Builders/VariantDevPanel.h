#pragma once

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kVariantCheatingGroupName = "CheatingGroup";

// The testers' panel in a corner of the variant's HUD `hud`: a go button and the conveyor filter's
// select button, shown only under the ad service's developer switch.
void BuildVariantDevPanel(engine::GameObject& hud);

}  // namespace content
