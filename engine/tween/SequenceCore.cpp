/*
 * Keeps tweens and callbacks at start times and moves them all to a requested position. Apply
 * turns a loop's position into a timeline position, and Timeline compares it with the cursor to
 * choose the direction.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

void SequenceCore::Add(double start, std::shared_ptr<TweenCore> tween) {
    tween->owner = this;
    // Worked out in double and only then narrowed to the float duration.
    const double end = start + tween->FullDuration();
    duration = static_cast<float>(std::max(static_cast<double>(duration), end));
    items.push_back({start, std::move(tween), nullptr});
}

void SequenceCore::AddCallback(double start, std::function<void()> callback) {
    duration = static_cast<float>(std::max(static_cast<double>(duration), start));
    items.push_back({start, nullptr, std::move(callback)});
}

void SequenceCore::ShiftAll(double by) {
    for (Item& item : items) item.start += by;
    lastAppendStart += by;
    duration += static_cast<float>(by);
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items) {
        if (item.tween) {
            // The owner is a raw pointer, so it is cleared before the child can outlive this
            // object.
            item.tween->owner = nullptr;
            item.tween->Release();
        }
        item.callback = nullptr;
    }
    items.clear();
}

void SequenceCore::Apply(int loopIndex, double position) {
    // Odd yoyo loops run backwards: with duration 3, position 1 maps to 2.
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    Timeline(backwards ? duration - position : position);
}

void SequenceCore::BeginLoop(int loopIndex) {
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    if (backwards) return;
    // A restarting loop puts every tween back to its start before running again.
    Timeline(0.0);
    // Below zero, so that a callback at 0.0 passes the `start > from` test on the next forward
    // step.
    cursor = -1.0;
}

void SequenceCore::Timeline(double to) {
    // The items may kill this sequence (a callback calling Kill), so each step checks.
    auto self = shared_from_this();
    if (to >= cursor) {
        const double from = cursor;
        cursor = to;
        for (size_t i = 0; i < items.size() && !killed; ++i) {
            Item& item = items[i];
            if (item.tween) {
                if (item.tween->killed) continue;
                if (to < item.start && !item.tween->started) continue;
                item.tween->Goto(to - item.start);
            } else if (item.start > from && item.start <= to) {
                Fire(item.callback);
            }
        }
    } else {
        cursor = to;
        // Going back moves only started tweens; callbacks do not fire.
        for (size_t i = items.size(); i-- > 0 && !killed;) {
            Item& item = items[i];
            if (item.tween && !item.tween->killed && item.tween->started) item.tween->Goto(to - item.start);
        }
    }
}

}  // namespace engine::detail
