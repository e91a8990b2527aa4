/*
 * Turns resource paths into JSON files under a root folder and keeps the state behind the typed
 * loads: the asset cache and the first load error. A load asks Cached first, then runs ReadJson,
 * Store and Fill, and calls Forget if that throws. The root, the cache and the error are shared by
 * all callers, with no locking here.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/math/ColorUtility.h"
#include "engine/platform/ExternalFile.h"
#include "engine/platform/ExternalJson.h"

namespace engine {
namespace {
#ifdef GAME_CONTENT_RESOURCES_DIR
std::filesystem::path g_root = GAME_CONTENT_RESOURCES_DIR;
#else
std::filesystem::path g_root = "content/Resources";
#endif
std::map<std::string, std::shared_ptr<ScriptableObject>, std::less<>> g_cache;
std::optional<std::string> g_broken;

std::filesystem::path FileOf(std::string_view path) { return g_root / (std::string(path) + ".json"); }
}  // namespace

// Accepts an HTML colour string or an array of three or four numbers. [1, 0.5, 0] gets alpha 1
// from the default. Components aren't clamped, and a rejected array leaves `out` untouched.
bool detail::ParseColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return ColorUtility::TryParseHtmlString(v.get<std::string>(), out);
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {0.f, 0.f, 0.f, 1.f};
        for (size_t i = 0; i < v.size(); ++i) {
            // Written as a negated <= so that NaN fails too; a value such as 1e39, too large for a
            // float, is refused before the narrowing.
            if (!v[i].is_number() || !(std::abs(v[i].get<double>()) <= std::numeric_limits<float>::max()))
                return false;
            c[i] = v[i].get<float>();
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    return false;
}

void Resources::SetRoot(std::filesystem::path root) {
    g_root = std::move(root);
    // Cached assets are keyed by path relative to the root, so they would be wrong under a new
    // one.
    UnloadAll();
}

const std::filesystem::path& Resources::Root() { return g_root; }

bool Resources::Exists(std::string_view path) {
    std::error_code ec;
    return g_cache.count(std::string(path)) != 0 || std::filesystem::is_regular_file(FileOf(path), ec);
}

void Resources::UnloadAll() {
    // Drops only the cache's references; an asset still held elsewhere lives on, and the next load
    // of its path makes a second object.
    g_cache.clear();
    g_broken.reset();
}

const std::string* Resources::Broken() { return g_broken ? &*g_broken : nullptr; }

void Resources::NoteBroken(const ResourceError& error) {
    // Keeps the first error, since later ones may just follow from it.
    if (!g_broken) g_broken = error.what();
}

std::shared_ptr<ScriptableObject> Resources::Cached(std::string_view path) {
    auto it = g_cache.find(path);
    return it == g_cache.end() ? nullptr : it->second;
}

void Resources::Store(std::string_view path, std::shared_ptr<ScriptableObject> asset) {
    g_cache[std::string(path)] = std::move(asset);
}

void Resources::Forget(std::string_view path) {
    if (auto it = g_cache.find(path); it != g_cache.end()) g_cache.erase(it);
}

std::unique_ptr<nlohmann::json> Resources::ReadJson(std::string_view path) {
    const std::filesystem::path file = FileOf(path);
    try {
        return std::make_unique<nlohmann::json>(ExternalJson::ReadFile(file));
    } catch (const ExternalFileError& e) {
        // A missing file is logged and gives null; other read or parse failures become a
        // ResourceError.
        if (e.missing()) {
            Debug::LogErrorFormat("Resource '{}' not found ({})", path, file.string());
            return nullptr;
        }
        throw ResourceError(std::string(path) + ".json: " + e.what());
    } catch (const ExternalJsonError& e) {
        throw ResourceError(std::string(path) + ".json: " + e.what());
    }
}

void Resources::Fill(ScriptableObject& asset, std::string_view path, const nlohmann::json& json) {
    const std::string file = std::string(path) + ".json";
    if (!json.is_object()) throw ResourceError(file + ": expected a JSON object at the top");
    const auto slash = path.rfind('/');
    // Name and path are set before Deserialize, so it can use them: "Datas/_List/Worlds" is named
    // "Worlds".
    asset.assetName = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    asset.path = std::string(path);
    asset.Deserialize(DataReader(json, file));
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path dir = g_root / std::string(folder);
    // With the error code, a missing folder gives an empty list instead of throwing. Subfolders
    // aren't entered.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        out.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
    // Directory order is unspecified, so sorting makes it repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::LogWrongType(std::string_view path) {
    Debug::LogErrorFormat("Resource '{}' was loaded as another type", path);
}

void Resources::LogLoadError(const ResourceError& error) {
    Debug::LogErrorFormat("Resource not loaded: {}", error.what());
}

}  // namespace engine
