/*
 * Get starts a coroutine that spawns the whole batch of icons in one frame and gives each a jump
 * to a random spot, then a flight to the target. The tween callbacks and the coroutine share one
 * counter of icons still out. An arrival lowers it, reports the step, recycles the icon and pulses
 * the target; the coroutine calls finish once the counter reaches zero.
 */
#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Extensions/Vector3Extension.h"
#include "foundation/Scripts/GUI/Widgets/JumpIcon.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace HjExtension::UI {

void GetPointBar::Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                      std::function<void()> finish) {
    StartCoroutine(IEGet(quantities, position, std::move(stepFinish), std::move(finish)));
}

engine::Routine GetPointBar::IEGet(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                                   std::function<void()> finish) {
    // Shared ownership, because the tween callbacks can outlive the coroutine when the bar is
    // deactivated.
    auto pending = std::make_shared<int>(quantities);
    const engine::Ref<GetPointBar> self(this);
    for (int i = 0; i < quantities; ++i) {
        auto* icon = foundation::PoolObjects::Ins().Spawn<foundation::JumpIcon>(iconTemplate);
        if (!icon) {
            // An icon that did not spawn will never arrive, so it is taken off here; otherwise the
            // wait below would not end.
            --*pending;
            continue;
        }
        engine::Transform& t = icon->transform();
        icon->gameObject().SetActive(true);
        t.SetParent(&transform(), true);
        t.SetLocalScale(engine::Vector3::one);
        t.SetPosition(position);
        const engine::Vector2 size =
            target ? engine::RectTransform::Of(target->gameObject()).sizeDelta() : engine::Vector2::zero;
        if (target) icon->SetIcon(target->sprite, true);
        // Must follow SetIcon, whose native sizing would replace the target's size.
        icon->SetSize(size);

        const engine::Vector3 landing =
            HjExtension::Vector3Extension::GetRandomInRange(t.position(), jumpRange, jumpRange, 0.f);
        // Later icons take longer, which spreads the arrivals: by default icon 0 takes 1 s and
        // icon 2 takes 1.3 s. A share of 0.5 splits that 1.3 s into a 0.65 s jump and a 0.65 s
        // flight.
        const float total = totalTimeRoot + timeIncrease * static_cast<float>(i);
        const float share = engine::Random::Range(0.4f, 0.6f);
        const engine::Ref<foundation::JumpIcon> flying(icon);
        const engine::Ref<engine::Image> goal = target;
        engine::Tweens::Jump(t, landing, jumpPower, 1, share * total)
            .SetUpdate(true)
            .OnComplete([flying, goal, self, pending, stepFinish, total, share] {
                if (!flying) return;
                // Read when the jump ends, so a target that moved during the jump is still met.
                const engine::Vector3 end =
                    goal ? goal->transform().position() : flying->transform().position();
                engine::Tweens::Move(flying->transform(), end, total - share * total)
                    .SetUpdate(true)
                    .OnComplete([flying, self, pending, stepFinish] {
                        --*pending;
                        if (stepFinish) stepFinish();
                        if (flying) flying->Recycle();
                        if (self) self->Pulse();
                    });
            });
    }
    // Named: g++ 12 destroys a capturing lambda written inside a co_await expression twice.
    auto allArrived = engine::WaitUntil([pending] { return *pending <= 0; });
    co_await allArrived;
    if (finish) finish();
}

void GetPointBar::Pulse() {
    iconSeq.Kill();
    if (!target) return;
    engine::Transform& t = target->transform();
    // A pulse lasts 0.3 s but arrivals are 0.15 s apart by default, so the next one can cut it
    // short; without this reset it would start from a half-grown scale.
    t.SetLocalScale(engine::Vector3::one);
    iconSeq = engine::Tweens::CreateSequence();
    iconSeq.Insert(0.f, engine::Tweens::Scale(t, engine::Vector3(1.3f, 1.3f, 1.3f), 0.1f));
    iconSeq.Insert(0.1f, engine::Tweens::Scale(t, engine::Vector3::one, 0.2f));
    iconSeq.SetUpdate(true);
}

}  // namespace HjExtension::UI
