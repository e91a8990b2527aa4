#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "publisher/Analytics/RemoteBoundMember.h"

namespace publisher {

// The bound members of one settings type T. T declares them once, in declaration order, in
//     static void RegisterRemoteValues(publisher::RemoteValueRegistry<T>& r) {
//         r.Field("use_rate", &T::UseRate);
//         r.Property("mode_locked", &T::GetModeLocked, &T::SetModeLocked);
//     }
// Fields come before properties when the members are visited, whatever the order of the calls.
template <typename T>
class RemoteValueRegistry {
public:
    template <typename M>
    RemoteValueRegistry& Field(std::string key, M T::*member) {
        static_assert(IsSupported<M>(), "bound members are bool, int, float or std::string");
        fields.push_back(
            {RemoteValueAttribute(std::move(key)), TypeOf<M>(),
             [member](const void* t) { return RemoteMemberValue(static_cast<const T*>(t)->*member); },
             [member](void* t, const RemoteMemberValue& v) {
                 static_cast<T*>(t)->*member = std::get<M>(v);
             }});
        return *this;
    }
    template <typename M, typename Arg>
    RemoteValueRegistry& Property(std::string key, M (T::*getter)() const, void (T::*setter)(Arg)) {
        static_assert(IsSupported<M>(), "bound members are bool, int, float or std::string");
        properties.push_back(
            {RemoteValueAttribute(std::move(key)), TypeOf<M>(),
             [getter](const void* t) { return RemoteMemberValue((static_cast<const T*>(t)->*getter)()); },
             [setter](void* t, const RemoteMemberValue& v) {
                 (static_cast<T*>(t)->*setter)(std::get<M>(v));
             }});
        return *this;
    }

    // Every bound member of T: fields, then properties, each in declaration order.
    static const std::vector<RemoteBoundMember>& Members() {
        static const std::vector<RemoteBoundMember> members = [] {
            RemoteValueRegistry r;
            T::RegisterRemoteValues(r);
            std::vector<RemoteBoundMember> all = std::move(r.fields);
            for (auto& p : r.properties) all.push_back(std::move(p));
            return all;
        }();
        return members;
    }

private:
    template <typename M>
    static constexpr bool IsSupported() {
        return std::is_same_v<M, bool> || std::is_same_v<M, int> || std::is_same_v<M, float> ||
               std::is_same_v<M, std::string>;
    }
    template <typename M>
    static constexpr RemoteMemberType TypeOf() {
        if constexpr (std::is_same_v<M, bool>) return RemoteMemberType::Bool;
        if constexpr (std::is_same_v<M, int>) return RemoteMemberType::Int;
        if constexpr (std::is_same_v<M, float>) return RemoteMemberType::Float;
        return RemoteMemberType::String;
    }

    std::vector<RemoteBoundMember> fields;
    std::vector<RemoteBoundMember> properties;
};

}  // namespace publisher
