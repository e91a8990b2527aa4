#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

namespace detail {
// A dense number for each type that look-ups by type ask for, given at its first ask.
int NextAskedType();
template <typename T>
int AskedTypeId() {
    static const int id = NextAskedType();
    return id;
}
}  // namespace detail

// What the runtime keeps so that a look-up by type, name or tag costs what it returns, not the size of
// the world: the components of each concrete type, the objects of each name and of each tag, all in
// creation order; and, for each type asked for, the concrete types that are one.
class ObjectIndex {
public:
    // Whether a component is of the type asked for.
    using Test = bool (*)(Component&);

    void Add(Component& component);
    void Remove(Component& component);
    // An object goes in under its name and its tag.
    void Add(GameObject& object);
    void Remove(GameObject& object);
    void Renamed(GameObject& object, std::string_view previous);
    void Retagged(GameObject& object, std::string_view previous);

    // The concrete types that are the asked type (detail::AskedTypeId). Each concrete type is tested once
    // per asked type, on a component of it: at the first ask, or when the first one comes.
    const std::vector<int>& KindsOf(int askedType, Test test);
    // The components of those kinds that a look-up returns (not being destroyed, on an object not being
    // destroyed and, unless `includeInactive`, active in the hierarchy), in the creation order of their
    // objects and then in their order on the object.
    std::vector<Component*> Find(const std::vector<int>& kinds, bool includeInactive) const;
    Component* FindFirst(const std::vector<int>& kinds, bool includeInactive) const;

    // The first object with this name (or tag), in creation order, that `accept` takes; objects being
    // destroyed are left out.
    GameObject* FirstNamed(std::string_view name, const std::function<bool(GameObject&)>& accept) const;
    GameObject* FirstTagged(std::string_view tag, const std::function<bool(GameObject&)>& accept) const;
    std::vector<GameObject*> Tagged(std::string_view tag,
                                    const std::function<bool(GameObject&)>& accept) const;

private:
    // Items by key; a removal leaves a hole until the holes outnumber the items, so removing costs no
    // shifting and a walk never passes more holes than items.
    template <typename T>
    struct Ordered {
        struct Entry {
            std::uint64_t key;
            T* item;
        };
        std::vector<Entry> entries;
        size_t holes = 0;

        void Insert(std::uint64_t key, T* item);
        void Erase(std::uint64_t key);
        bool empty() const { return entries.size() == holes; }
    };
    struct Kind {
        Ordered<Component> members;
        std::vector<int> untested;  // asked types not yet tested against this kind
        bool seen = false;
    };
    struct Asked {
        Test test = nullptr;  // null until first asked
        std::vector<int> kinds;
    };
    struct TransparentHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Buckets = std::unordered_map<std::string, Ordered<GameObject>, TransparentHash, std::equal_to<>>;

    static bool Returned(const Component& c, bool includeInactive);
    static void Insert(Buckets& buckets, std::string_view key, GameObject& object);
    static void Erase(Buckets& buckets, std::string_view key, const GameObject& object);
    static GameObject* First(const Buckets& buckets, std::string_view key,
                             const std::function<bool(GameObject&)>& accept);

    std::vector<Kind> kinds;   // by detail::ComponentKindOf
    std::vector<Asked> asked;  // by detail::AskedTypeId
    Buckets names;
    Buckets tags;
};

}  // namespace engine
