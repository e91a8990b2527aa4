#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace foundation {

// An item the player unlocks and owns. Its state lives only in the preference store and is read on every
// access; owning it unlocks and owns its chains.
class LockedFeatureData : public BaseData {
public:
    bool DefaultUnlocked = false;
    bool DefaultOwned = false;
    // JSON: asset paths or inline records.
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToUnlock;
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToOwn;

    // Shared by every item of every type; listeners filter by the ID.
    static engine::Event<const std::string&> OnOwned;
    static engine::Event<const std::string&> OnUnlocked;

    bool IsOwned() const;
    bool IsUnlocked() const;
    void Unlock();
    void Lock();
    // `placement` names where the item was obtained; the base ignores it, chains pass "".
    virtual void Own(std::string_view placement);
    void ResetData();

    void Deserialize(const engine::DataReader& reader) override;

protected:
    void SetIsOwned(bool value);
    std::string OWNED_KEY() const { return "FEATURE_OWNED_" + ID; }
    std::string UNLOCK_KEY() const { return "FEATURE_UNLOCKED_" + ID; }
};

}  // namespace foundation
