#include "content/Builders/Ground.h"
#include "content/Registry.h"
#include "content/Scenes/Scenes.h"

namespace content {

// Only the ground for now: the world loader can bring the world in and the player has a floor.
void RegisterLavaWorldScene() {
    RegisterScene("LavaWorld", [] { BuildGround(); });
}

}  // namespace content
