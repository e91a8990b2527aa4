#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace game {

// The pooled ring shown where a bot takes a worker: it swells, fades back to nothing and returns to its
// pool.
class WakeZoneBrk_Qv : public foundation::RecyclableObject {
public:
    engine::Ref<engine::Transform> graphic;  // the ring; the object itself when unset
    float doTime = 0.5f;                     // seconds of the growth; the shrink takes twice as long

    // Grows the ring from scale 1 to `size`, shrinks it to 0, then recycles it. A new call restarts it.
    void DoWake(float size);

protected:
    void OnRecycled() override;

private:
    engine::Transform& Ring();

    engine::Sequence wake;
};

}  // namespace game
