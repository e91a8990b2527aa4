#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace variant {

// A gift point of the map: walking into it opens the gift popup with what the point offers, and a
// watched video grants it. It reacts only once set up, and again on every new contact.
class GetPoint_Qv : public engine::Component {
public:
    ~GetPoint_Qv() override = 0;

    engine::Ref<engine::GameObject> main;  // the visible root
    engine::Ref<engine::Transform> modelParent;
    bool IsActivated = false;

    // A gift granted at any point, for whoever counts them.
    static inline engine::Event<GetPoint_Qv&> OnGranted;

    virtual int Price() const = 0;
    virtual std::string ID() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual engine::Sprite Avatar() const = 0;
    virtual void Init() { IsActivated = true; }
    virtual void Get() {}

protected:
    void Start() override { Init(); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Grant();
};

inline GetPoint_Qv::~GetPoint_Qv() = default;

}  // namespace variant
