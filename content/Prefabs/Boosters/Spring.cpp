#include "content/Builders/Boosters.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace content {

// The springs worn under the feet while the double jump runs: a squat green coil, pooled.
void RegisterBoosterSpringPrefab() {
    RegisterPrefab(kBoosterSpringPrefab, [](engine::GameObject& root) {
        root.AddComponent<foundation::RecyclableObject>();
        AddLook(root, Primitive::Capsule, {0.5f, 0.3f, 0.5f}, {0.3f, 0.9f, 0.3f, 1.f});
    });
}

}  // namespace content
