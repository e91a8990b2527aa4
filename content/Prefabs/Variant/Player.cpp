#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

namespace content {

// The variant's character with the player on it, which runs its trigger manager.
void RegisterVariantPlayerPrefab() {
    RegisterPrefab(kVariantPlayerPrefab, [](engine::GameObject& root) {
        BuildVariantCharacter(root);
        auto& player = root.AddComponent<variant::Player_Qv>();
        auto* triggers = root.GetComponent<variant::PlayerTriggerManager_Qv>();
        triggers->player = player;
        player.triggerManager = triggers;
    });
}

}  // namespace content
