#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace foundation {

// Base of the self-creating services: the first use of Ins() makes an object "[Hj Extension] <T>" kept
// across scene loads. A copy placed in a scene never becomes the instance. Subclasses that override
// Awake or OnDestroy call these first.
template <typename T>
class AutoInstantiateSingletonHj : public engine::Component {
public:
    static T& Ins() {
        if (T* existing = instance.get()) return *existing;
        engine::GameObject& go =
            engine::GameObject::Create("[Hj Extension] " + std::string(engine::SimpleTypeName<T>()));
        // Adding the component runs its creation step (SetUp) before the instance is stored.
        T& created = go.AddComponent<T>();
        instance = engine::Ref<T>(&created);
        engine::DontDestroyOnLoad(go);
        return created;
    }
    // The instance if one exists, without creating it.
    static T* Existing() { return instance.get(); }

protected:
    void Awake() override { SetUp(); }
    void OnDestroy() override {
        if (instance.rawPointer() == static_cast<T*>(this)) instance.reset();
    }
    virtual void SetUp() {}

private:
    static inline engine::Ref<T> instance;
};

}  // namespace foundation
