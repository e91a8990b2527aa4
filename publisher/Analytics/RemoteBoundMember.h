#pragma once

#include <functional>
#include <string>
#include <variant>

#include "publisher/Analytics/RemoteValueAttribute.h"

namespace publisher {

// The value of a bound member: the four member types the remote configuration supports.
using RemoteMemberValue = std::variant<bool, int, float, std::string>;

enum class RemoteMemberType { Bool, Int, Float, String };

// One bound member of a settings type: its key, its type, and how to read and write it on an object.
struct RemoteBoundMember {
    RemoteValueAttribute attribute;
    RemoteMemberType type;
    std::function<RemoteMemberValue(const void* target)> get;
    std::function<void(void* target, const RemoteMemberValue& value)> set;

    const std::string& Key() const { return attribute.Key; }
};

}  // namespace publisher
