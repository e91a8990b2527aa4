#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/ScriptableObject.h"

namespace engine {

// Loads content by resource path: data assets from <root>/<path>.json, typed, loaded once and shared;
// templates from the builders registered with Prefab.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Null (with a logged error) when the file is missing or holds another type; throws ResourceError,
    // naming the file and the field, when it is malformed, and notes it as Broken.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if (auto cached = Cached(path)) {
            auto typed = std::dynamic_pointer_cast<T>(cached);
            if (!typed) LogWrongType(path);
            return typed;
        }
        std::shared_ptr<T> asset;
        try {
            auto json = ReadJson(path);
            if (!json) return nullptr;
            asset = std::make_shared<T>();
            // Cached before its fields are read, so assets that name each other in a ring resolve to this
            // one instead of loading forever.
            Store(path, asset);
            Fill(*asset, path, *json);
        } catch (const ResourceError& error) {
            Forget(path);
            NoteBroken(error);
            throw;
        } catch (...) {
            Forget(path);
            throw;
        }
        return asset;
    }
    // Every asset in a folder, in file-name order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& path : ListFolder(folder)) {
            if (auto asset = Load<T>(path)) out.push_back(std::move(asset));
        }
        return out;
    }
    // The same load as an operation to await from a routine (`co_await WaitFor(request)`), which takes at
    // least a frame. A malformed asset is logged with its file and field and gives null instead of
    // throwing, so one bad file can't stop a chain of loads; it is noted as Broken all the same.
    template <typename T>
    static ResourceRequestPtr<T> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        try {
            request->asset = Load<T>(path);
        } catch (const ResourceError& e) {
            LogLoadError(e);
        }
        request->Complete();
        return request;
    }
    // The error of the first malformed asset met since the root was set or the assets were unloaded; null
    // while there is none. However its loader went on, the program stops the launch on it, so a broken
    // shipped file stops the game the same way wherever it is loaded.
    static const std::string* Broken();
    static Prefab LoadPrefab(std::string_view path) { return Prefab::Find(path); }
    static bool Exists(std::string_view path);

    // Forgets every loaded asset (tests; a fresh launch).
    static void UnloadAll();

private:
    static std::shared_ptr<ScriptableObject> Cached(std::string_view path);
    static void Store(std::string_view path, std::shared_ptr<ScriptableObject> asset);
    static void Forget(std::string_view path);
    static std::unique_ptr<nlohmann::json> ReadJson(std::string_view path);
    static void Fill(ScriptableObject& asset, std::string_view path, const nlohmann::json& json);
    static std::vector<std::string> ListFolder(std::string_view folder);
    static void LogWrongType(std::string_view path);
    static void LogLoadError(const ResourceError& error);
    static void NoteBroken(const ResourceError& error);
};

template <typename T>
std::shared_ptr<T> LoadAssetForReader(const std::string& path) {
    return Resources::Load<T>(path);
}

}  // namespace engine
