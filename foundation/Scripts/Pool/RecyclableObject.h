#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace foundation {

class PoolObjects;

// Base of everything that is spawned from and recycled to PoolObjects instead of being destroyed.
class RecyclableObject : public engine::Component {
public:
    bool isAutoRecycle = false;  // recycle itself timeAutoRecycle seconds after each spawn
    bool unscaledTime = false;   // that wait runs on real time
    float timeAutoRecycle = 0.f;

    bool IsInPool() const { return inPool; }
    // poolName when set, else the object's name.
    const std::string& PoolName() const;
    void SetPoolName(std::string value) { poolName = std::move(value); }

    void Recycle();
    virtual void OnSpawn();
    virtual void OnRecycled() {}

private:
    friend class PoolObjects;
    engine::Routine IERecycle();

    std::string poolName;
    bool inPool = false;
};

}  // namespace foundation
