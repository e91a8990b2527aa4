/*
 * Builds a ServiceSettings from JSON, starting from the defaults and overwriting only what the
 * input names. Load parses the file and passes it to FromJson, which wraps the root and each
 * section in a Reader that checks the shape, then the key names, then types and ranges. The first
 * problem throws, and since the result is a local value, the shared settings returned by Current
 * stay as they were until someone installs the new ones.
 */
#include "engine/services/ServiceSettings.h"

#include <initializer_list>
#include <limits>
#include <sstream>

#include "engine/platform/ExternalFile.h"
#include "engine/platform/ExternalJson.h"
#include "engine/services/DependencyStatus.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads the fields of one object of the settings, rejecting unknown keys: a misspelt key would otherwise
// silently leave a default in force.
class Reader {
public:
    // Keeps a reference to the node and a view of the source, so both must outlive the Reader. An
    // empty path stands for the root object.
    Reader(const json& node, std::string_view source, std::string path)
        : node(node), source(source), path(std::move(path)) {
        // The member is read here because the parameter of the same name has already been moved
        // from.
        if (!node.is_object()) Fail(this->path.empty() ? "(root)" : this->path, "must be an object");
    }

    // Throws at the first key outside the list, giving its full path, such as "backend.fetchFail".
    void Known(std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : node.items()) {
            bool known = false;
            for (std::string_view k : keys) known = known || k == key;
            if (!known) Fail(Join(key), "is not a known setting");
        }
    }
    bool Has(std::string_view key) const { return node.contains(key); }
    const json& At(std::string_view key) const { return node.at(std::string(key)); }
    // Gives "seed" at the root and "ads.fillRate" inside a section.
    std::string Join(std::string_view key) const {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    // As in the other overloads, an absent key leaves `out` alone, so the default survives. A JSON
    // null counts as present and fails the type check.
    void Read(std::string_view key, bool& out) const {
        if (!Has(key)) return;
        if (!At(key).is_boolean()) Fail(Join(key), "must be true or false");
        out = At(key).get<bool>();
    }
    void Read(std::string_view key, std::string& out) const {
        if (!Has(key)) return;
        if (!At(key).is_string()) Fail(Join(key), "must be a text");
        out = At(key).get<std::string>();
    }
    void Read(std::string_view key, double& out, double min, double max) const {
        if (!Has(key)) return;
        if (!At(key).is_number()) Fail(Join(key), "must be a number");
        const double v = At(key).get<double>();
        // Written as a negated range test so that NaN, which fails every comparison, is rejected
        // too.
        if (!(v >= min && v <= max)) {
            std::ostringstream range;
            range << "must be between " << min << " and " << max;
            Fail(Join(key), range.str());
        }
        out = v;
    }
    void Read(std::string_view key, uint32_t& out) const {
        if (!Has(key)) return;
        // The range is checked in 64 bits before narrowing, so 4294967296 is refused instead of
        // wrapping to 0. An unsigned value too big for int64_t turns negative and fails the first
        // test; 1.0 is refused because it is not stored as an integer.
        if (!At(key).is_number_integer() || At(key).get<int64_t>() < 0 ||
            At(key).get<int64_t>() > std::numeric_limits<uint32_t>::max())
            Fail(Join(key), "must be a whole number from 0 to 4294967295");
        out = At(key).get<uint32_t>();
    }
    // An absent or empty text leaves `out` unchanged. With base "/cfg", "values.json" becomes
    // "/cfg/values.json"; with no base a relative path stays relative to the working directory.
    void ReadPath(std::string_view key, std::filesystem::path& out, const std::filesystem::path& base) const {
        std::string text;
        Read(key, text);
        if (text.empty()) return;
        out = std::filesystem::path(text);
        if (out.is_relative() && !base.empty()) out = base / out;
    }

    // Never returns, so callers can use the value right after a failed check. A message reads like
    // "game.json: field 'ads.fillRate' must be between 0 and 1".
    [[noreturn]] void Fail(const std::string& field, std::string_view message) const {
        throw ServiceSettingsError(std::string(source) + ": field '" + field + "' " + std::string(message));
    }

    const json& node;
    std::string_view source;
    std::string path;
};

// Upper bound for the latencies and for adDuration, where it means one hour in seconds.
constexpr double kMaxLatency = 3600.0;

// A remote value is text to the backend; numbers and booleans are accepted for convenience and objects
// are kept as their JSON text (the ad settings record travels that way).
std::string RemoteText(const json& value) {
    // A string is taken directly because dump() would put quotes around it.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return value.dump();
}

// Merges into `out` and replaces keys already there, so with two calls the later one wins.
void ReadRemoteValues(const Reader& parent, std::string_view key, std::map<std::string, std::string>& out) {
    if (!parent.Has(key)) return;
    const json& values = parent.At(key);
    if (!values.is_object()) parent.Fail(parent.Join(key), "must be an object of key: value");
    for (const auto& [name, value] : values.items()) {
        // Without this check a null would be passed on as the text "null".
        if (value.is_null()) parent.Fail(parent.Join(key) + "." + name, "must not be null");
        out[name] = RemoteText(value);
    }
}

// Converts both kinds of read failure to ServiceSettingsError, the one type FromJson catches for
// the remote values file. The file name is put before the JSON error's message.
json ParseFile(const std::filesystem::path& file) {
    try {
        return ExternalJson::ReadFile(file);
    } catch (const ExternalFileError& e) {
        throw ServiceSettingsError(e.what());
    } catch (const ExternalJsonError& e) {
        throw ServiceSettingsError(file.string() + ": " + e.what());
    }
}

}  // namespace

// The file's own folder becomes the base for relative paths: "/cfg/game.json" gives "/cfg".
ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
    return FromJson(ParseFile(file), file.string(), file.parent_path());
}

ServiceSettings ServiceSettings::FromJson(const nlohmann::json& root, std::string_view source,
                                          const std::filesystem::path& baseDir) {
    ServiceSettings s;
    const Reader top(root, source, "");
    // The save folder is the program's to choose (--save-dir); a key here would be silently overridden.
    if (top.Has("saveDir")) top.Fail("saveDir", "is not a setting: the save folder is given by --save-dir");
    top.Known({"seed", "backend", "ads", "attribution", "hosts"});
    top.Read("seed", s.seed);

    if (top.Has("backend")) {
        const Reader r(top.At("backend"), source, "backend");
        r.Known({"dependencyStatus", "dependencyCheckLatency", "setDefaultsLatency", "fetchLatency",
                 "fetchFails", "activateLatency", "remoteValues", "remoteValuesFile"});
        Backend& b = s.backend;
        r.Read("dependencyStatus", b.dependencyStatus);
        r.Read("dependencyCheckLatency", b.dependencyCheckLatency, 0.0, kMaxLatency);
        r.Read("setDefaultsLatency", b.setDefaultsLatency, 0.0, kMaxLatency);
        r.Read("fetchLatency", b.fetchLatency, 0.0, kMaxLatency);
        r.Read("fetchFails", b.fetchFails);
        r.Read("activateLatency", b.activateLatency, 0.0, kMaxLatency);
        r.ReadPath("remoteValuesFile", b.remoteValuesFile, baseDir);
        if (!b.remoteValuesFile.empty()) {
            json values;
            // Caught and thrown again so that the error names the settings field that led to the
            // file as well as the cause.
            try {
                values = ParseFile(b.remoteValuesFile);
            } catch (const ServiceSettingsError& e) {
                r.Fail(r.Join("remoteValuesFile"),
                       std::string("names a file that can't be read: ") + e.what());
            }
            const std::string fileSource = b.remoteValuesFile.string();
            // The wrapper lets ReadRemoteValues check that the file's root is an object and report
            // keys as "values.<name>" with that file as the source. It and fileSource are named
            // variables because the Reader only refers to them.
            const json wrapper = {{"values", values}};
            ReadRemoteValues(Reader(wrapper, fileSource, ""), "values", b.remoteValues);
        }
        // Must follow the file: if the file has "a" as 1 and this section has it as 2, the result
        // is "2".
        ReadRemoteValues(r, "remoteValues", b.remoteValues);
        // Read accepts any text, so the allowed names are checked separately here. The message
        // lists them by hand and has to be kept in step with IsKnownDependencyStatus.
        if (!IsKnownDependencyStatus(b.dependencyStatus))
            r.Fail(
                r.Join("dependencyStatus"),
                "must be one of available, unavailable_disabled, unavailable_invalid, unavailable_missing, "
                "unavailable_permission, unavailable_updating, unavailable_update_required, "
                "unavailable_other");
    }
    if (top.Has("ads")) {
        const Reader r(top.At("ads"), source, "ads");
        r.Known({"sdkKey", "isCheating", "initLatency", "countryCode", "fillRate", "loadLatency",
                 "displayFails", "rewardedWatchedToEnd", "rewardBeforeHidden", "adDuration",
                 "clickFullscreenAds", "networkName", "revenuePerImpression"});
        Ads& a = s.ads;
        r.Read("sdkKey", a.sdkKey);
        r.Read("isCheating", a.isCheating);
        r.Read("initLatency", a.initLatency, 0.0, kMaxLatency);
        r.Read("countryCode", a.countryCode);
        // A probability, hence the tighter upper bound than for the latencies.
        r.Read("fillRate", a.fillRate, 0.0, 1.0);
        r.Read("loadLatency", a.loadLatency, 0.0, kMaxLatency);
        r.Read("displayFails", a.displayFails);
        r.Read("rewardedWatchedToEnd", a.rewardedWatchedToEnd);
        r.Read("rewardBeforeHidden", a.rewardBeforeHidden);
        r.Read("adDuration", a.adDuration, 0.0, kMaxLatency);
        r.Read("clickFullscreenAds", a.clickFullscreenAds);
        r.Read("networkName", a.networkName);
        r.Read("revenuePerImpression", a.revenuePerImpression, 0.0, 1000.0);
    }
    if (top.Has("attribution")) {
        const Reader r(top.At("attribution"), source, "attribution");
        r.Known({"appToken", "revenueEventToken"});
        r.Read("appToken", s.attribution.appToken);
        r.Read("revenueEventToken", s.attribution.revenueEventToken);
    }
    if (top.Has("hosts")) {
        const Reader r(top.At("hosts"), source, "hosts");
        r.Known({"connectivityProbeUrl", "spreadsheetServiceUrl", "storeHost"});
        // An empty text is accepted and replaces the default. Searching with rfind from position 0
        // can match only at the start, so this is a case-sensitive prefix test.
        const auto readUrl = [&](const char* key, std::string& out) {
            r.Read(key, out);
            // Only web addresses: these are fetched or opened, never run or read as files.
            if (!out.empty() && out.rfind("https://", 0) != 0 && out.rfind("http://", 0) != 0) {
                throw ServiceSettingsError(std::string(source) + ": field 'hosts." + key +
                                           "' must be an http or https address");
            }
        };
        readUrl("connectivityProbeUrl", s.hosts.connectivityProbeUrl);
        readUrl("spreadsheetServiceUrl", s.hosts.spreadsheetServiceUrl);
        readUrl("storeHost", s.hosts.storeHost);
    }
    return s;
}

// Created on first use and returned by reference, so an edit through it is seen by every later
// reader.
ServiceSettings& ServiceSettings::Current() {
    static ServiceSettings current;
    return current;
}

}  // namespace engine
