/*
 * Reads one transition condition, turning the mode word into its enum value and reporting an
 * unknown word through Fail together with the accepted ones.
 */
#include "engine/animation/AnimatorCondition.h"

#include "engine/resources/DataReader.h"

namespace engine {

void AnimatorCondition::Deserialize(const DataReader& reader) {
    reader.Required("parameter", parameter);
    // This word matches the default of the mode member, so the two need to change together.
    std::string kind = "if";
    reader.Read("mode", kind);
    if (kind == "if") {
        mode = AnimatorConditionMode::If;
    } else if (kind == "ifNot") {
        mode = AnimatorConditionMode::IfNot;
    } else if (kind == "greater") {
        mode = AnimatorConditionMode::Greater;
    } else if (kind == "less") {
        mode = AnimatorConditionMode::Less;
    } else if (kind == "equals") {
        mode = AnimatorConditionMode::Equals;
    } else if (kind == "notEqual") {
        mode = AnimatorConditionMode::NotEqual;
    } else {
        reader.Fail(reader.Field("mode"),
                    "expected if, ifNot, greater, less, equals or notEqual, got '" + kind + "'");
    }
    // Read for every mode, although If and IfNot ignore it when tested.
    reader.Read("threshold", threshold);
}

}  // namespace engine
