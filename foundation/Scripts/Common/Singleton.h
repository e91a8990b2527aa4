#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace foundation {

// Base of the managers placed in a scene: the copy created last is the instance until it is destroyed.
// It does not survive scene loads by itself; a manager that must carries a DontDestroyTag.
// Subclasses that override Awake or OnDestroy call these first.
template <typename T>
class Singleton : public engine::Component {
public:
    // The registered instance, or null when none is registered.
    static T* Ins() { return instance.get(); }

protected:
    void Awake() override {
        instance = engine::Ref<T>(static_cast<T*>(this));
        SetUp();
    }
    void OnDestroy() override {
        if (instance.rawPointer() == static_cast<T*>(this)) instance.reset();
    }
    virtual void SetUp() {}

private:
    static inline engine::Ref<T> instance;
};

}  // namespace foundation
