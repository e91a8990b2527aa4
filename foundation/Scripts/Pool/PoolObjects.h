#pragma once

#include <deque>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/AutoInstantiateSingletonHj.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace foundation {

// One pool of idle objects per pool name. Templates are object templates whose root carries a
// RecyclableObject; idle copies are inactive children of the pool's own object, which survives scene loads.
class PoolObjects : public AutoInstantiateSingletonHj<PoolObjects> {
public:
    template <typename T>
    T* Spawn(const engine::Prefab& templ) {
        return As<T>(GetNewObject(templ));
    }
    // Under `parent` (keeping the world scale) at local position and rotation zero; at the root when null.
    template <typename T>
    T* Spawn(const engine::Prefab& templ, engine::Transform* parent) {
        return As<T>(PlaceUnder(GetNewObject(templ), parent));
    }
    template <typename T>
    T* Spawn(const engine::Prefab& templ, const engine::Vector3& position) {
        return As<T>(PlaceAt(GetNewObject(templ), position, nullptr));
    }
    template <typename T>
    T* Spawn(const engine::Prefab& templ, const engine::Vector3& position,
             const engine::Quaternion& rotation) {
        return As<T>(PlaceAt(GetNewObject(templ), position, &rotation));
    }

    // Recycles: deactivates the object and queues it under its pool name. Nothing when already idle.
    void Destroy(RecyclableObject& obj);

    // The pool name copies of `templ` share: the pool name its builder sets, else its root's name.
    std::string PoolNameOf(const engine::Prefab& templ) const;
    // Idle objects queued under `poolName` (destroyed ones included until they are dropped).
    size_t IdleCount(const std::string& poolName) const;

    RecyclableObject* GetNewObject(const engine::Prefab& templ);
    RecyclableObject* Dequeue(const std::string& poolName);
    void Enqueue(RecyclableObject& obj);

private:
    template <typename T>
    static T* As(RecyclableObject* obj) {
        if (!obj) return nullptr;
        if constexpr (std::is_base_of_v<RecyclableObject, T>) {
            return dynamic_cast<T*>(obj);
        } else {
            return obj->GetComponent<T>();
        }
    }
    static RecyclableObject* PlaceUnder(RecyclableObject* obj, engine::Transform* parent);
    static RecyclableObject* PlaceAt(RecyclableObject* obj, const engine::Vector3& position,
                                     const engine::Quaternion* rotation);

    std::map<std::string, std::deque<engine::Ref<RecyclableObject>>, std::less<>> instantiatedObjects;
    // Learned from the first copy built from each template path.
    std::map<std::string, std::string, std::less<>> templatePoolNames;
};

}  // namespace foundation
