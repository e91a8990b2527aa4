#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/Datas/Booster_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"

namespace engine {
class GameObject;
}

namespace variant {

// A booster on the map for one video: taken, the point empties while the booster runs and fills again
// when any use of that booster ends, so every point offering it refills together.
class GetBoosterPoint_Qv : public engine::Component {
public:
    Booster_Qv::Ptr booster;
    engine::Ref<WorldButton_Qv> button;
    engine::Ref<engine::TextMesh> timeText;
    engine::Ref<engine::Transform> modelParent;
    engine::Prefab vfxCollect;
    engine::Ref<engine::GameObject> model;  // spawned at start

    // A booster taken at any point, for whoever counts them.
    static inline engine::Event<GetBoosterPoint_Qv&> OnTaken;

    void ClickGet();
    void ReFill();
    // Shown with its button, ready to be taken.
    bool IsFull() const;

protected:
    void Start() override;

private:
    void Take();
    void Show(bool full);

    engine::Subscription onFinish;
};

}  // namespace variant
