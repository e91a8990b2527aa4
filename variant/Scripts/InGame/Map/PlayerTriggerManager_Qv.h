#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "variant/Scripts/InGame/Characters/InteractableObject_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerExitData.h"

namespace engine {
class Collider;
}

namespace variant {

// Tells the scene objects around the player that he entered, stays in or left them, in place of the
// physics engine's trigger callbacks: one capsule overlap a frame over the player's own capsule, then the
// objects' enter, stay and exit implementers. The player calls Check once a frame. On the frame he
// arrives, stays come before enters; an exit comes one frame after the last touch; a destroyed object gets
// none. Each collider of an object counts on its own.
class PlayerTriggerManager_Qv : public engine::Component {
public:
    engine::Ref<Player_Qv> player;
    engine::Ref<engine::CharacterController> controller;
    std::vector<engine::Ref<InteractableObject_Qv>> interactableObjects;  // touched in the last check
    std::vector<int> stayingIds;
    std::vector<PlayerExitData> stayingExits;

    void Check();
    bool HasInteractableObject() const { return !interactableObjects.empty(); }
    // The first touched one that may be acted on; none when there is none.
    InteractableObject_Qv* GetInteractableObject() const;

private:
    void Touch(engine::Collider& collider);
    bool WasTouched(int id) const;
    // This check's lists, swapped with the last check's when done, so warmed-up checks reuse their room.
    std::vector<int> nextIds;
    std::vector<PlayerExitData> nextExits;
    bool warnedMissing = false;
};

}  // namespace variant
