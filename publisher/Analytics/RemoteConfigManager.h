#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/RemoteValue.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "publisher/Analytics/RemoteValueRegistry.h"

namespace publisher {

// Binds keyed members of settings objects to the backend's remote configuration: seeds them from the values
// cached in an earlier run, fetches once per run, caches every value under four typed keys, writes the live
// values into every bound member and raises OnFetchComplete.
class RemoteConfigManager : public foundation::Singleton<RemoteConfigManager> {
public:
    bool showLog = true;
    bool autoInit = true;

    static inline engine::Event<> OnFetchComplete;

    bool IsFetchedDatas() const { return isFetchedDatas; }

    // Registers a settings object whose type declares RegisterRemoteValues. The object must outlive the
    // run or be an engine object (a destroyed one is skipped).
    template <typename T>
    void Bind(T& target) {
        BoundTarget bound{&target, &RemoteValueRegistry<T>::Members(), {}};
        if constexpr (std::is_base_of_v<engine::Object, T>)
            bound.lifetime = engine::Ref<engine::Object>(&target);
        BindTarget(std::move(bound));
    }
    void Init();
    void AddDefault(const std::string& key, const RemoteMemberValue& value);

    const std::vector<std::pair<std::string, RemoteMemberValue>>& Defaults() const { return defaults; }
    size_t BindingTargetCount() const { return bindingTargets.size(); }

    // The cached value of a key for the type of `defaultValue`, or the default (text: the empty text).
    static RemoteMemberValue TryGetSaveValue(const std::string& key, const RemoteMemberValue& defaultValue);
    // Caches one value under its four typed keys; readings the value lacks are skipped.
    static void TrySaveValue(const engine::RemoteValue& value, const std::string& key);

protected:
    void Start() override;

private:
    struct BoundTarget {
        void* object;
        const std::vector<RemoteBoundMember>* members;
        engine::Ref<engine::Object> lifetime;  // set for engine objects
        bool alive() const { return !lifetime.lifetimeHandle() || lifetime; }
    };

    void BindTarget(BoundTarget target);
    void OnDependencies(bool available, std::string_view status);
    void SendDefaults();
    void SetData();
    void SetRemoteDatas(const BoundTarget& target);
    void Log(std::string_view text) const;

    bool isFetchedDatas = false;
    bool defaultsSent = false;
    std::vector<std::pair<std::string, RemoteMemberValue>> defaults;
    std::vector<BoundTarget> bindingTargets;
};

}  // namespace publisher
