#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

// An object template: a builder registered by resource path ("GUI/RateGUI", "Prefabs/ClickTutorial").
// Fields that hold a template keep one of these.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    static void Register(std::string path, Builder build);
    // The template at `path`, or an empty one (with a logged error) when none is registered.
    static Prefab Find(std::string_view path);
    static bool Exists(std::string_view path);

    explicit operator bool() const { return static_cast<bool>(entry); }
    bool operator==(const Prefab& other) const { return entry == other.entry; }
    const std::string& path() const;
    // The root's name: the last segment of the path.
    std::string name() const;
    void Build(GameObject& root) const;

private:
    struct Entry {
        std::string path;
        Builder build;
    };
    explicit Prefab(std::shared_ptr<const Entry> e) : entry(std::move(e)) {}
    std::shared_ptr<const Entry> entry;
};

// Builds an instance of the template; its creation and enable hooks run inside this call. Without a
// pose, the template's own local pose is kept under `parent`. Null (with a logged error) for an empty
// template.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

template <typename T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
template <typename T>
T* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    GameObject* go = Instantiate(prefab, position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace engine
