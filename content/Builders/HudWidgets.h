#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace game {
class CoinBarBrk_Qv;
class StrengthBarBrk_Qv;
class StrengthExpBar_Qv;
class SpeedBar_Qv;
class JumpBar_Qv;
class SpeedBarWq;
class JumpBarWq;
class ButtonTutorialBrk_Qv;
class SettingGroup_Qv;
}  // namespace game

namespace content {

// The pooled coin that flies into the money bar.
inline constexpr const char* kCoinIconPrefab = "Prefabs/GUI/CoinIcon";
void RegisterHudWidgetPrefabs();

// The widgets a play screen carries, each at `position` from the screen's centre (overlay pixels).
game::CoinBarBrk_Qv& BuildCoinBar(engine::GameObject& root, engine::Vector2 position);
game::StrengthBarBrk_Qv& BuildStrengthBar(engine::GameObject& root, engine::Vector2 position);
game::StrengthExpBar_Qv& BuildStrengthExpBar(engine::GameObject& root, engine::Vector2 position);
game::SpeedBar_Qv& BuildSpeedBar(engine::GameObject& root, engine::Vector2 position);
game::JumpBar_Qv& BuildJumpBar(engine::GameObject& root, engine::Vector2 position);
game::SpeedBarWq& BuildSpeedBarWq(engine::GameObject& root, engine::Vector2 position);
game::JumpBarWq& BuildJumpBarWq(engine::GameObject& root, engine::Vector2 position);
game::SettingGroup_Qv& BuildSettingGroup(engine::GameObject& root, engine::Vector2 position);
// A pointer over `button` until it has been pressed once (saved under "tutorial_done_" + id).
game::ButtonTutorialBrk_Qv& BuildButtonTutorial(engine::Button& button, const std::string& id);

// Everything above that a mode's play screen shows, in one call from its template.
void BuildLavaHudWidgets(engine::GameObject& root);
void BuildJumpHudWidgets(engine::GameObject& root);
void BuildRollerHudWidgets(engine::GameObject& root);

}  // namespace content
