/*
 * Runs the remote configuration chain: dependency check, defaults, fetch, activation, then
 * SetData. Until that ends, bound members hold what BindTarget seeded from the preference store;
 * SetData caches the new values there for the next run and writes them into the bound objects. A
 * default has to be added before SendDefaults runs to be part of what is sent. Init may be called
 * repeatedly, as defaultsSent lets one chain through.
 */
#include "publisher/Analytics/RemoteConfigManager.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/BackendApp.h"
#include "engine/services/RemoteConfig.h"
#include "foundation/Scripts/Common/HjLogger.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/RemoteConfigHelper.h"

namespace publisher {
namespace {

const engine::Color kLogColor(1.f, 0.92156863f, 0.015686275f, 1.f);

std::string SuffixKey(const std::string& key, std::string_view suffix) { return key + std::string(suffix); }

// The text the backend's defaults take for a member value.
std::string ToDefaultText(const RemoteMemberValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buffer[32];
        // to_chars writes the shortest text that reads back as the same float, so 0.1f gives "0.1"
        // where std::to_string would give "0.100000". It adds no terminating zero, hence the
        // string is built up to result.ptr.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, result.ptr);
    }
    return std::get<std::string>(value);
}

// Serves the log lines only; booleans are capitalised here but lower case in the defaults.
std::string Describe(const RemoteMemberValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return ToDefaultText(value);
}

}  // namespace

void RemoteConfigManager::Start() {
    // autoInit governs this call alone: BindTarget calls Init whatever its value.
    if (autoInit) Init();
}

void RemoteConfigManager::BindTarget(BoundTarget target) {
    // The target is listed before Init is called, so SetData would find it even if the callbacks
    // ran at once.
    bindingTargets.push_back(target);
    for (const RemoteBoundMember& member : *target.members) {
        // A value cached in an earlier run replaces the one in the object: with UseRate false in
        // code and true in the cache, the object starts with true.
        const RemoteMemberValue seeded = TryGetSaveValue(member.Key(), member.get(target.object));
        member.set(target.object, seeded);
        AddDefault(member.Key(), member.get(target.object));
    }
    Init();
}

RemoteMemberValue RemoteConfigManager::TryGetSaveValue(const std::string& key,
                                                       const RemoteMemberValue& value) {
    using engine::PlayerPrefs;
    // The type held by value picks both the key suffix and the type returned, so "use_rate" with a
    // bool reads "use_rate_remote_bool". Member setters rely on this match, since std::get throws
    // on any other type.
    if (const bool* b = std::get_if<bool>(&value)) {
        const std::string k = SuffixKey(key, "_remote_bool");
        return PlayerPrefs::HasKey(k) ? foundation::PlayerPrefsExtension::GetBool(k, *b) : *b;
    }
    if (const int* i = std::get_if<int>(&value)) {
        const std::string k = SuffixKey(key, "_remote_int");
        return PlayerPrefs::HasKey(k) ? PlayerPrefs::GetInt(k, *i) : *i;
    }
    if (const float* f = std::get_if<float>(&value)) {
        const std::string k = SuffixKey(key, "_remote_float");
        return PlayerPrefs::HasKey(k) ? PlayerPrefs::GetFloat(k, *f) : *f;
    }
    // A text member's code default is not kept: with nothing cached it reads as the empty text.
    return PlayerPrefs::GetString(SuffixKey(key, "_remote_string"), "");
}

void RemoteConfigManager::AddDefault(const std::string& key, const RemoteMemberValue& value) {
    // The first default for a key stays and later ones are ignored, so each key is sent once.
    for (const auto& entry : defaults) {
        if (entry.first == key) return;
    }
    const RemoteMemberValue saved = TryGetSaveValue(key, value);
    Log("Add default - saved value: " + key + " -- " + Describe(saved));
    defaults.emplace_back(key, saved);
}

void RemoteConfigManager::Init() {
    // The answer may come after this object is destroyed, so the callback tests a Ref instead of
    // using this.
    engine::Ref<RemoteConfigManager> self(this);
    engine::BackendApp::Get().CheckAndFixDependencies([self](engine::DependencyStatus status) {
        if (self)
            self->OnDependencies(status == engine::DependencyStatus::Available, engine::ToString(status));
    });
}

void RemoteConfigManager::OnDependencies(bool available, std::string_view status) {
    if (!available) {
        // This path does not reach SetData, so it leaves isFetchedDatas unset, and FirebaseLogger
        // holds its events while that is false. defaultsSent is not touched either, so a later
        // Init can still succeed.
        engine::Debug::LogError("[RemoteConfigs] Could not resolve the backend dependencies: " +
                                std::string(status) + "; remote configuration is not initialised");
        return;
    }
    if (defaultsSent) return;  // one chain per run goes on to fetch
    // Set before the call so that a second answer arriving during SendDefaults stops at the check
    // above.
    defaultsSent = true;
    SendDefaults();
}

void RemoteConfigManager::SendDefaults() {
    // With no ad service present, the key comes from a default-built AdManagerConfig, so an ad
    // settings entry is listed either way.
    const std::string adKey =
        AdManager::Ins() ? AdManager::Ins()->Configs().RemoteConfigKey : AdManagerConfig{}.RemoteConfigKey;
    AddDefault(adKey, engine::PlayerPrefs::GetString("Settings", ""));
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, value] : defaults) {
        Log("Init default: " + key + " -- " + Describe(value));
        // Defaults go out as text whatever their type: true as "true", 60 as "60".
        texts.emplace_back(key, ToDefaultText(value));
    }
    engine::Ref<RemoteConfigManager> self(this);
    // The calls are nested so that each step starts only when the one before has reported back.
    // Each callback tests self again, because the object may go away between steps.
    engine::RemoteConfig::Get().SetDefaults(std::move(texts), [self] {
        if (!self) return;
        engine::RemoteConfig::Get().Fetch(0.0, [self](bool) {
            if (!self) return;
            // The outcome is taken from the fetch status, not from the callback's argument. A
            // failed fetch skips activation but still reaches SetData, so code waiting for
            // IsFetchedDatas is released.
            if (engine::RemoteConfig::Get().LastFetchStatus() == engine::FetchStatus::Success) {
                engine::RemoteConfig::Get().Activate([self](bool) {
                    if (self) self->SetData();
                });
            } else {
                self->SetData();
            }
        });
    });
}

void RemoteConfigManager::SetData() {
    Log("Fetch completed! Remote values:");
    // Values are cached for unbound keys too, so a member bound to such a key in a later run can
    // be seeded.
    for (const auto& [key, value] : engine::RemoteConfig::Get().AllValues()) {
        Log(key + ": " + value.StringValue());
        TrySaveValue(value, key);
    }
    Log("<===============================================>");
    // Targets are written before the event is raised, so its listeners find the new values in the
    // bound objects.
    for (const BoundTarget& target : bindingTargets) SetRemoteDatas(target);
    OnFetchComplete.Invoke();
    // Set after the event, so a listener that asks IsFetchedDatas during the call still gets
    // false.
    isFetchedDatas = true;
}

void RemoteConfigManager::TrySaveValue(const engine::RemoteValue& value, const std::string& key) {
    // The member type is not known here, so each reading the value has is stored and
    // TryGetSaveValue later picks one by suffix. A reading it lacks leaves any entry from an
    // earlier run in place.
    engine::PlayerPrefs::SetString(SuffixKey(key, "_remote_string"), value.StringValue());
    if (const auto d = value.DoubleValue())
        engine::PlayerPrefs::SetFloat(SuffixKey(key, "_remote_float"), static_cast<float>(*d));
    // Cut to 32 bits in the same way as RemoteConfigHelper::TryGetInt, so cached and live values
    // agree.
    if (const auto l = value.LongValue())
        engine::PlayerPrefs::SetInt(SuffixKey(key, "_remote_int"),
                                    static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(*l))));
    if (const auto b = value.BooleanValue())
        foundation::PlayerPrefsExtension::SetBool(SuffixKey(key, "_remote_bool"), *b);
}

void RemoteConfigManager::SetRemoteDatas(const BoundTarget& target) {
    // This must come before any use of the raw pointer, as an engine object may have been
    // destroyed since it was bound.
    if (!target.object || !target.alive()) return;
    for (const RemoteBoundMember& member : *target.members) {
        switch (member.type) {
            case RemoteMemberType::Bool:
                // The Try form leaves the member at its present value when there is no boolean
                // reading; GetBool would overwrite it with false.
                if (const auto v = RemoteConfigHelper::TryGetBool(member.Key()))
                    member.set(target.object, *v);
                break;
            case RemoteMemberType::Int:
                if (const auto v = RemoteConfigHelper::TryGetInt(member.Key())) member.set(target.object, *v);
                break;
            case RemoteMemberType::Float:
                if (const auto v = RemoteConfigHelper::TryGetFloat(member.Key()))
                    member.set(target.object, *v);
                break;
            case RemoteMemberType::String:
                // Text has no missing reading, so the member is overwritten each time, even by an
                // empty text.
                member.set(target.object, RemoteConfigHelper::GetString(member.Key()));
                break;
        }
    }
}

void RemoteConfigManager::Log(std::string_view text) const {
    if (showLog) foundation::HjLogger::Log("[RemoteConfigs] " + std::string(text), kLogColor);
}

}  // namespace publisher
