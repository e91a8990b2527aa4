#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The get-money pacing, among the boot scene's managers: it looks at its opening rules once a second.
void AddBonusMoneyManager(engine::GameObject& managers);

}  // namespace content
