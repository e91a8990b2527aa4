/*
 * Loads a parameter from data, where the type word decides which one of the three default fields
 * is filled, and hashes the name on request.
 */
#include "engine/animation/AnimatorControllerParameter.h"

#include "engine/animation/Animator.h"
#include "engine/resources/DataReader.h"

namespace engine {

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

void AnimatorControllerParameter::Deserialize(const DataReader& reader) {
    reader.Required("name", name);
    // Stays in force when the data gives no type, so such an entry loads as a Float.
    std::string kind = "float";
    reader.Read("type", kind);
    if (kind == "float") {
        type = AnimatorControllerParameterType::Float;
        reader.Read("default", defaultFloat);
    } else if (kind == "int") {
        type = AnimatorControllerParameterType::Int;
        reader.Read("default", defaultInt);
    } else if (kind == "bool") {
        type = AnimatorControllerParameterType::Bool;
        reader.Read("default", defaultBool);
    } else if (kind == "trigger") {
        // A trigger has no starting value, so a "default" beside it is not read.
        type = AnimatorControllerParameterType::Trigger;
    } else {
        reader.Fail(reader.Field("type"), "expected float, int, bool or trigger, got '" + kind + "'");
    }
}

}  // namespace engine
