#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

namespace content {

// A body 1.8 high standing on its origin.
void RegisterVariantPlayerPrefab() {
    RegisterPrefab(kVariantPlayerPrefab, [](engine::GameObject& root) {
        root.AddComponent<variant::Player_Qv>();
        engine::GameObject& body = CreateChild(root, "Body");
        body.transform().SetLocalPosition({0.f, 0.9f, 0.f});
        AddLook(body, Primitive::Capsule, {0.7f, 1.8f, 0.7f}, {0.95f, 0.75f, 0.3f});
    });
}

}  // namespace content
