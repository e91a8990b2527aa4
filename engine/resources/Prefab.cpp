/*
 * Keeps a process-wide table of object templates keyed by resource path and builds game objects
 * from them. Register puts a builder in, Find hands out a handle sharing that entry, and both
 * Instantiate overloads end in one helper that runs the builder between BeginBuild and EndBuild. A
 * path must be registered before it is looked up, or Find gives an empty template.
 */
#include "engine/resources/Prefab.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Values are const void because Entry is private to Prefab and can't be named here. Only Register
// stores them, so the cast back in Find is valid.
std::map<std::string, std::shared_ptr<const void>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const void>, std::less<>> prefabs;
    return prefabs;
}

GameObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    if (!prefab) {
        Debug::LogError("Instantiate of an empty template");
        return nullptr;
    }
    Runtime& runtime = Runtime::Current();
    runtime.BeginBuild();
    GameObject& root = runtime.CreateGameObject(prefab.name());
    Ref<GameObject> handle(root);
    try {
        prefab.Build(root);
    } catch (...) {
        runtime.EndBuild();
        throw;
    }
    // Parent and pose are set before EndBuild, so whatever it triggers sees the object in place.
    // The pose follows the parent, so parenting can't alter it.
    if (parent) root.transform().SetParent(parent, false);
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    runtime.EndBuild();
    return handle.get();
}
}  // namespace

void Prefab::Register(std::string path, Builder build) {
    auto entry = std::make_shared<const Entry>(Entry{path, std::move(build)});
    // Registering a path again replaces the table's entry, while templates found earlier keep the
    // old one.
    Registry()[std::move(path)] = entry;
}

Prefab Prefab::Find(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Debug::LogErrorFormat("No template is registered at '{}'", path);
        return {};
    }
    return Prefab(std::static_pointer_cast<const Entry>(it->second));
}

bool Prefab::Exists(std::string_view path) { return Registry().find(path) != Registry().end(); }

const std::string& Prefab::path() const {
    static const std::string empty;
    return entry ? entry->path : empty;
}

std::string Prefab::name() const {
    const std::string& p = path();
    const auto slash = p.rfind('/');
    // "GUI/RateGUI" has its last slash at 3, so the name starts at 4: "RateGUI".
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

void Prefab::Build(GameObject& root) const {
    if (entry && entry->build) entry->build(root);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

}  // namespace engine
