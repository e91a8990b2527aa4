#pragma once

#include <string>
#include <utility>

#include "variant/Scripts/InGame/Map/FilterType.h"

namespace variant {

// Marks a field that an authoring tool fills from the object's children, all of them or those whose
// tag or name matches the value. The running game never reads it.
struct OnChildrenAttribute {
    // Qualified: the field takes its type's name.
    variant::FilterType FilterType = variant::FilterType::None;
    std::string FilterValue;

    OnChildrenAttribute() = default;
    OnChildrenAttribute(std::string value, variant::FilterType type)
        : FilterType(type), FilterValue(std::move(value)) {}
};

}  // namespace variant
