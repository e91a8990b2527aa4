/*
 * Fills an event from a reader and reports a negative time or an empty function name through Fail,
 * naming the field concerned.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/resources/DataReader.h"

namespace engine {

void AnimationEvent::Deserialize(const DataReader& reader) {
    reader.Required("time", time);
    reader.Required("function", functionName);
    reader.Read("argument", stringParameter);
    if (time < 0.f) reader.Fail(reader.Field("time"), "must not be negative");
    if (functionName.empty()) reader.Fail(reader.Field("function"), "must not be empty");
}

}  // namespace engine
