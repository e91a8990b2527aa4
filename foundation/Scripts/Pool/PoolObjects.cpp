/*
 * Hands out pooled objects and takes them back, building a new copy only when the queue for the
 * template's pool name yields none. A spawn finds the name, dequeues or instantiates, activates
 * the object and calls OnSpawn; PlaceUnder or PlaceAt moves it only afterwards, so OnSpawn still
 * sees the old place. Destroy marks, deactivates, reparents and queues. The inPool flag, shared
 * with RecyclableObject, keeps an object from being queued twice.
 */
#include "foundation/Scripts/Pool/PoolObjects.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace foundation {

std::string PoolObjects::PoolNameOf(const engine::Prefab& templ) const {
    auto it = templatePoolNames.find(templ.path());
    return it != templatePoolNames.end() ? it->second : templ.name();
}

size_t PoolObjects::IdleCount(const std::string& poolName) const {
    auto it = instantiatedObjects.find(poolName);
    return it == instantiatedObjects.end() ? 0 : it->second.size();
}

RecyclableObject* PoolObjects::Dequeue(const std::string& poolName) {
    auto it = instantiatedObjects.find(poolName);
    if (it == instantiatedObjects.end() || it->second.empty()) return nullptr;
    // First in, first out: the longest idle object is reused first. A dead reference is dropped
    // here too, one per call, and the spawn then builds a new copy.
    engine::Ref<RecyclableObject> taken = it->second.front();
    it->second.pop_front();
    return taken.get();  // null when it was destroyed while idle (a scene load, a stray Destroy)
}

void PoolObjects::Enqueue(RecyclableObject& obj) { instantiatedObjects[obj.PoolName()].emplace_back(&obj); }

RecyclableObject* PoolObjects::GetNewObject(const engine::Prefab& templ) {
    if (!templ) {
        engine::Debug::LogError("PoolObjects: spawn of an empty template");
        return nullptr;
    }
    const std::string poolName = PoolNameOf(templ);
    RecyclableObject* obj = Dequeue(poolName);
    if (!obj) {
        engine::GameObject* go = engine::Instantiate(templ);
        if (!go) return nullptr;
        obj = go->GetComponent<RecyclableObject>();
        if (!obj) {
            engine::Debug::LogErrorFormat("PoolObjects: template '{}' has no RecyclableObject on its root",
                                          templ.path());
            engine::Destroy(*go);
            return nullptr;
        }
        const std::string name = obj->PoolName();
        // A template named A whose component sets pool name B is looked up under A the first time
        // and under B from then on.
        templatePoolNames[templ.path()] = name;
        // Pins the name, as PoolName falls back to the object's name and a later rename would
        // queue it under another pool.
        obj->SetPoolName(name);
    }
    obj->gameObject().SetActive(true);
    obj->inPool = false;
    obj->OnSpawn();
    return obj;
}

RecyclableObject* PoolObjects::PlaceUnder(RecyclableObject* obj, engine::Transform* parent) {
    if (!obj) return nullptr;
    engine::Transform& t = obj->transform();
    if (parent) t.SetParent(parent, true);
    // Must follow SetParent, since local values are relative to the new parent.
    t.SetLocalPosition(engine::Vector3::zero);
    t.SetLocalEulerAngles(engine::Vector3::zero);
    return obj;
}

RecyclableObject* PoolObjects::PlaceAt(RecyclableObject* obj, const engine::Vector3& position,
                                       const engine::Quaternion* rotation) {
    if (!obj) return nullptr;
    obj->transform().SetPosition(position);
    if (rotation) obj->transform().SetRotation(*rotation);
    return obj;
}

void PoolObjects::Destroy(RecyclableObject& obj) {
    if (obj.inPool) return;
    // Set first, so a second recycle during the steps below returns at once.
    obj.inPool = true;
    obj.gameObject().SetActive(false);
    obj.transform().SetParent(&transform(), true);
    Enqueue(obj);
}

}  // namespace foundation
