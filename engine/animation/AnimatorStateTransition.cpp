/*
 * Reads one transition of a state, with an exit time implying that it is used.
 */
#include "engine/animation/AnimatorStateTransition.h"

#include "engine/resources/DataReader.h"

namespace engine {

void AnimatorStateTransition::Deserialize(const DataReader& reader) {
    reader.Required("to", destinationState);
    reader.Read("conditions", conditions);
    reader.Read("hasExitTime", hasExitTime);
    if (reader.Has("exitTime")) {
        // An exitTime on its own switches the condition on; an explicit "hasExitTime": false still
        // wins.
        hasExitTime = reader.Get("hasExitTime", true);
        reader.Read("exitTime", exitTime);
    }
    reader.Read("canTransitionToSelf", canTransitionToSelf);
    if (exitTime < 0.f) reader.Fail(reader.Field("exitTime"), "must not be negative");
}

}  // namespace engine
