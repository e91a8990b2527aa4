#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}  // namespace engine

namespace app {

// What the autoplay reads of the world, asked of the engine at most once a frame: the live objects of a
// type (and the first of them), an object by name, the main camera. The autoplay runs between two
// frames, when nothing is created or destroyed, so what it read stays valid until Forget().
class Sight {
public:
    // A new frame: everything is asked again.
    void Forget();
    // Counts the frames seen, for readings built on top of this one.
    int Frame() const { return frame; }

    template <typename T>
    T* Find() {
        auto [it, added] = first.try_emplace(std::type_index(typeid(T)), nullptr);
        if (added) it->second = engine::FindObjectOfType<T>();
        return static_cast<T*>(it->second);
    }
    // The first live T, read off the live objects of `Family`, which T is one of: one look-up serves every
    // type of the family.
    template <typename T, typename Family>
    T* FindAmong() {
        static_assert(std::is_base_of_v<Family, T>);
        auto [it, added] = first.try_emplace(std::type_index(typeid(T)), nullptr);
        if (added) {
            for (Family* member : FindAll<Family>()) {
                if (T* found = dynamic_cast<T*>(member)) {
                    it->second = found;
                    break;
                }
            }
        }
        return static_cast<T*>(it->second);
    }
    template <typename T>
    std::vector<T*> FindAll() {
        auto [it, added] = all.try_emplace(std::type_index(typeid(T)));
        if (added) {
            for (T* found : engine::FindObjectsOfType<T>()) it->second.push_back(found);
        }
        std::vector<T*> out;
        out.reserve(it->second.size());
        for (void* found : it->second) out.push_back(static_cast<T*>(found));
        return out;
    }
    engine::GameObject* Named(std::string_view name);
    engine::Camera* MainCamera();

private:
    int frame = 0;
    // Stored without their type; the key says what each pointer is.
    std::map<std::type_index, void*> first;
    std::map<std::type_index, std::vector<void*>> all;
    std::map<std::string, engine::GameObject*, std::less<>> named;
    bool cameraRead = false;
    engine::Camera* camera = nullptr;
};

}  // namespace app
