/*
 * Fills an animator state from data, then checks its length and event times against the values
 * finally read.
 */
#include "engine/animation/AnimatorState.h"

#include "engine/animation/Animator.h"
#include "engine/resources/DataReader.h"

namespace engine {

int AnimatorState::nameHash() const { return Animator::StringToHash(name); }

void AnimatorState::Deserialize(const DataReader& reader) {
    reader.Required("name", name);
    // The clip takes the state's name unless the data gives its own.
    clipName = name;
    reader.Read("clip", clipName);
    reader.Read("length", length);
    reader.Read("loop", loop);
    reader.Read("speed", speed);
    reader.Read("events", events);
    reader.Read("transitions", transitions);
    // Negated so that NaN fails as well; length < 0 would let it pass.
    if (!(length >= 0.f)) reader.Fail(reader.Field("length"), "must be 0 or more seconds");
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].time > length) {
            reader.Fail(reader.Field("events[" + std::to_string(i) + "].time"),
                        "lies beyond the clip's length");
        }
    }
}

}  // namespace engine
