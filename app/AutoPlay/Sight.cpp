/*
 * Keeps each answer, a null one included, until Forget clears it at the next frame.
 */
#include "app/AutoPlay/Sight.h"

#include "engine/camera/Camera.h"

namespace app {

void Sight::Forget() {
    ++frame;
    first.clear();
    all.clear();
    named.clear();
    cameraRead = false;
    camera = nullptr;
}

engine::GameObject* Sight::Named(std::string_view name) {
    auto it = named.find(name);
    if (it == named.end()) it = named.emplace(std::string(name), engine::GameObject::Find(name)).first;
    return it->second;
}

engine::Camera* Sight::MainCamera() {
    // A separate flag, because a null camera is also an answer and must not be asked for again.
    if (!cameraRead) {
        camera = engine::Camera::main();
        cameraRead = true;
    }
    return camera;
}

}  // namespace app
