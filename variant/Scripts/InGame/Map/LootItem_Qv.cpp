/*
 * Keeps one saved flag per loot ID: Start shows or hides the object by it, and SetCollected writes
 * it. HasID guards both the read and the write, so loot without an ID reads as not collected and
 * stores nothing.
 */
#include "variant/Scripts/InGame/Map/LootItem_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace variant {

using foundation::PlayerPrefsExtension;

bool LootItem_Qv::HasID() const { return id && !id->UniqueID.empty(); }

std::string LootItem_Qv::collectKey() const { return HasID() ? kKeyPrefix + id->UniqueID : std::string(); }

bool LootItem_Qv::IsCollected() const {
    return HasID() && PlayerPrefsExtension::GetBool(collectKey(), false);
}

void LootItem_Qv::SetCollected(bool value) {
    // One shared key would make every loot without an ID collected together.
    if (!HasID()) {
        engine::Debug::LogErrorFormat("[LootItem] '{}' has no ID; its collection is not saved", name());
        return;
    }
    // Only the flag changes here; a visible object stays visible until Start next applies it.
    PlayerPrefsExtension::SetBool(collectKey(), value);
}

void LootItem_Qv::Start() {
    if (!HasID())
        engine::Debug::LogErrorFormat("[LootItem] '{}' has no ID; it shows until the scene ends", name());
    gameObject().SetActive(!IsCollected());
}

}  // namespace variant
