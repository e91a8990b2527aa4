/*
 * Keeps an item's unlocked and owned flags in the preference store under keys built from its ID,
 * and raises the shared events. Owning runs depth first: the item unlocks itself, unlocks one
 * chain, owns the other, and is then marked owned and announced. A static stack links these nested
 * calls.
 */
#include "foundation/Scripts/Datas/LockedFeatureData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace foundation {
namespace {
// The items whose Own is running, innermost last. Designer data promises no cycle in the own chains; if one
// slips in, the repeated item is skipped so owning still ends.
std::vector<const LockedFeatureData*>& OwningNow() {
    static std::vector<const LockedFeatureData*> stack;
    return stack;
}
}  // namespace

engine::Event<const std::string&> LockedFeatureData::OnOwned;
engine::Event<const std::string&> LockedFeatureData::OnUnlocked;

bool LockedFeatureData::IsOwned() const { return PlayerPrefsExtension::GetBool(OWNED_KEY(), DefaultOwned); }
bool LockedFeatureData::IsUnlocked() const {
    return PlayerPrefsExtension::GetBool(UNLOCK_KEY(), DefaultUnlocked);
}
void LockedFeatureData::SetIsOwned(bool value) { PlayerPrefsExtension::SetBool(OWNED_KEY(), value); }

void LockedFeatureData::Unlock() {
    PlayerPrefsExtension::SetBool(UNLOCK_KEY(), true);
    OnUnlocked.Invoke(ID);
}

// Goes back to the default, so an item with DefaultUnlocked set stays unlocked.
void LockedFeatureData::Lock() { PlayerPrefsExtension::SetBool(UNLOCK_KEY(), DefaultUnlocked); }

void LockedFeatureData::Own(std::string_view /*placement*/) {
    auto& owning = OwningNow();
    // If A owns B and B owns A, the stack holds A and B when A comes up again, and that inner call
    // returns.
    if (std::find(owning.begin(), owning.end(), this) != owning.end()) {
        engine::Debug::LogWarningFormat("[LockedFeatureData] own chain of '{}' leads back to itself; skipped",
                                        ID);
        return;
    }
    owning.push_back(this);
    // Pops on every way out, exceptions included, so the item can be owned again later.
    struct Pop {
        std::vector<const LockedFeatureData*>& s;
        ~Pop() { s.pop_back(); }
    } pop{owning};

    if (!IsUnlocked()) Unlock();
    for (const auto& item : FeaturesToUnlock) {
        if (item) item->Unlock();
    }
    for (const auto& item : FeaturesToOwn) {
        if (item) item->Own("");
    }
    // Stored before the event, so a listener that reads IsOwned sees the new state.
    SetIsOwned(true);
    OnOwned.Invoke(ID);
}

// Resets this item alone, without events; chained items keep their state.
void LockedFeatureData::ResetData() {
    SetIsOwned(DefaultOwned);
    PlayerPrefsExtension::SetBool(UNLOCK_KEY(), DefaultUnlocked);
}

void LockedFeatureData::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("DefaultUnlocked", DefaultUnlocked);
    reader.Read("DefaultOwned", DefaultOwned);
    reader.Read("FeaturesToUnlock", FeaturesToUnlock);
    reader.Read("FeaturesToOwn", FeaturesToOwn);
}

}  // namespace foundation
