/*
 * Answers look-ups of components by type and of objects by name or tag without walking the scene.
 * Items sit in lists sorted by a key built from instance identifiers, so results come out in
 * creation order. Components are grouped by kind, and each asked type keeps a list of the kinds
 * that match it, filled by KindsOf and extended by Add when a new kind appears. A caller gets that
 * list from KindsOf and passes it to Find or FindFirst.
 */
#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
int g_askedTypes = 0;

// Creation order of objects, then of the components on each: the order a walk over the world gave.
std::uint64_t KeyOf(const Component& c) {
    // Object 5 with component 9 gives 5 * 2^32 + 9 = 21474836489, so the object decides first and
    // the component breaks ties. Going through uint32 keeps a sign from spreading into the upper
    // half.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.gameObject().GetInstanceID())) << 32 |
           static_cast<std::uint32_t>(c.GetInstanceID());
}
std::uint64_t KeyOf(const GameObject& go) { return static_cast<std::uint32_t>(go.GetInstanceID()); }
}  // namespace

// The numbers run 0, 1, 2 and index `asked` directly, so that table stays dense.
int detail::NextAskedType() { return g_askedTypes++; }

template <typename T>
void ObjectIndex::Ordered<T>::Insert(std::uint64_t key, T* item) {
    // New items usually carry the highest identifier yet, so appending keeps the order without a
    // search.
    if (entries.empty() || entries.back().key < key) {
        entries.push_back({key, item});
        return;
    }
    const auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                     [](const Entry& e, std::uint64_t k) { return e.key < k; });
    // A key occurs at most once: a hole left by Erase is filled again instead of adding a second
    // entry.
    if (at != entries.end() && at->key == key) {
        if (!at->item) --holes;  // back where it was
        at->item = item;
        return;
    }
    entries.insert(at, {key, item});
}

template <typename T>
void ObjectIndex::Ordered<T>::Erase(std::uint64_t key) {
    const auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                     [](const Entry& e, std::uint64_t k) { return e.key < k; });
    // An entry that is already a hole must not be counted twice.
    if (at == entries.end() || at->key != key || !at->item) return;
    at->item = nullptr;
    // Holes are swept only once they exceed half the list, which keeps most removals from shifting
    // entries. With 5 entries the first two erasures leave holes (2 and 4 <= 5) and the third
    // sweeps (6 > 5). Erasing the last live item always sweeps, leaving the list empty.
    if (++holes * 2 <= entries.size()) return;
    std::erase_if(entries, [](const Entry& e) { return e.item == nullptr; });
    holes = 0;
}

// --- Components --------------------------------------------------------------------------------------

void ObjectIndex::Add(Component& component) {
    const auto k = static_cast<size_t>(component.kind);
    // Growing may also create lower slots whose kinds have had no component yet; `seen` tells
    // those apart.
    if (k >= kinds.size()) kinds.resize(k + 1);
    Kind& kind = kinds[k];
    if (!kind.seen) {
        kind.seen = true;
        // Types asked about before this kind appeared could not be tested against it, so they are
        // queued for the test below.
        for (size_t a = 0; a < asked.size(); ++a) {
            if (asked[a].test) kind.untested.push_back(static_cast<int>(a));
        }
    }
    // The test needs a real component, but one answer holds for the whole kind, since a kind
    // stands for one dynamic type. Later components of the kind find the queue empty.
    for (int a : kind.untested) {
        Asked& type = asked[static_cast<size_t>(a)];
        if (type.test(component)) type.kinds.push_back(static_cast<int>(k));
    }
    kind.untested.clear();
    kind.members.Insert(KeyOf(component), &component);
}

void ObjectIndex::Remove(Component& component) {
    const auto k = static_cast<size_t>(component.kind);
    // The key includes the owner's identifier, so the owner must still exist here.
    if (k < kinds.size()) kinds[k].members.Erase(KeyOf(component));
}

const std::vector<int>& ObjectIndex::KindsOf(int askedType, Test test) {
    const auto a = static_cast<size_t>(askedType);
    if (a >= asked.size()) asked.resize(a + 1);
    Asked& type = asked[a];
    // A set test marks a type as already asked: its list is complete for the kinds tested so far,
    // and Add keeps it up to date. The reference returned is to that live list.
    if (type.test) return type.kinds;
    type.test = test;
    for (size_t k = 0; k < kinds.size(); ++k) {
        Kind& kind = kinds[k];
        if (!kind.seen) continue;
        // A kind with no component now is tested on its next one.
        const auto any = std::find_if(kind.members.entries.begin(), kind.members.entries.end(),
                                      [](const auto& e) { return e.item != nullptr; });
        if (any == kind.members.entries.end()) {
            kind.untested.push_back(askedType);
        } else if (test(*any->item)) {
            type.kinds.push_back(static_cast<int>(k));
        }
    }
    return type.kinds;
}

bool ObjectIndex::Returned(const Component& c, bool includeInactive) {
    const GameObject& go = *c.owner;
    // Objects and components awaiting destruction are still in the index, so they are filtered out
    // here, even when inactive ones are wanted.
    return !c.destroying && !go.isDestroying() && (includeInactive || go.activeInHierarchy());
}

std::vector<Component*> ObjectIndex::Find(const std::vector<int>& of, bool includeInactive) const {
    std::vector<Component*> out;
    // A single kind is already in key order and needs no sort.
    if (of.size() == 1) {
        for (const auto& e : kinds[static_cast<size_t>(of.front())].members.entries) {
            if (e.item && Returned(*e.item, includeInactive)) out.push_back(e.item);
        }
        return out;
    }
    std::vector<Ordered<Component>::Entry> merged;
    for (int k : of) {
        for (const auto& e : kinds[static_cast<size_t>(k)].members.entries) {
            if (e.item && Returned(*e.item, includeInactive)) merged.push_back(e);
        }
    }
    // Each kind is sorted only within itself: objects 3 and 7 from one and 5 from another must
    // come out as 3, 5, 7.
    std::sort(merged.begin(), merged.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
    out.reserve(merged.size());
    for (const auto& e : merged) out.push_back(e.item);
    return out;
}

Component* ObjectIndex::FindFirst(const std::vector<int>& of, bool includeInactive) const {
    const Ordered<Component>::Entry* first = nullptr;
    for (int k : of) {
        for (const auto& e : kinds[static_cast<size_t>(k)].members.entries) {
            // Keys rise within a kind, so once past the best match so far this kind cannot offer
            // an earlier one.
            if (first && e.key > first->key) break;
            if (e.item && Returned(*e.item, includeInactive)) {
                first = &e;
                break;
            }
        }
    }
    return first ? first->item : nullptr;
}

// --- Names and tags ----------------------------------------------------------------------------------

void ObjectIndex::Insert(Buckets& buckets, std::string_view key, GameObject& object) {
    auto at = buckets.find(key);
    // The key is copied into a string only when its bucket is new.
    if (at == buckets.end()) at = buckets.emplace(std::string(key), Ordered<GameObject>{}).first;
    at->second.Insert(KeyOf(object), &object);
}

void ObjectIndex::Erase(Buckets& buckets, std::string_view key, const GameObject& object) {
    const auto at = buckets.find(key);
    if (at == buckets.end()) return;
    at->second.Erase(KeyOf(object));
    // Names made for one object ("Worker 17") would otherwise pile up.
    if (at->second.empty()) buckets.erase(at);
}

GameObject* ObjectIndex::First(const Buckets& buckets, std::string_view key,
                               const std::function<bool(GameObject&)>& accept) {
    const auto at = buckets.find(key);
    if (at == buckets.end()) return nullptr;
    for (const auto& e : at->second.entries) {
        // `accept` runs in creation order and stops at the first true, so a callback may also use
        // it to visit candidates.
        if (e.item && !e.item->isDestroying() && accept(*e.item)) return e.item;
    }
    return nullptr;
}

void ObjectIndex::Add(GameObject& object) {
    Insert(names, object.name(), object);
    Insert(tags, object.tag(), object);
}

void ObjectIndex::Remove(GameObject& object) {
    // Relies on the object being filed under its current name and tag, which Renamed and Retagged
    // maintain.
    Erase(names, object.name(), object);
    Erase(tags, object.tag(), object);
}

void ObjectIndex::Renamed(GameObject& object, std::string_view previous) {
    // The object already carries its new name, so the old entry can be reached only through
    // `previous`.
    Erase(names, previous, object);
    Insert(names, object.name(), object);
}

void ObjectIndex::Retagged(GameObject& object, std::string_view previous) {
    Erase(tags, previous, object);
    Insert(tags, object.tag(), object);
}

GameObject* ObjectIndex::FirstNamed(std::string_view name,
                                    const std::function<bool(GameObject&)>& accept) const {
    return First(names, name, accept);
}

GameObject* ObjectIndex::FirstTagged(std::string_view tag,
                                     const std::function<bool(GameObject&)>& accept) const {
    return First(tags, tag, accept);
}

std::vector<GameObject*> ObjectIndex::Tagged(std::string_view tag,
                                             const std::function<bool(GameObject&)>& accept) const {
    std::vector<GameObject*> out;
    const auto at = tags.find(tag);
    if (at == tags.end()) return out;
    for (const auto& e : at->second.entries) {
        if (e.item && !e.item->isDestroying() && accept(*e.item)) out.push_back(e.item);
    }
    return out;
}

}  // namespace engine
