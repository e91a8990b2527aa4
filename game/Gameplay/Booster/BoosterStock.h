#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/Level/SavedLevel.h"

namespace game {

// A booster's saved stock, shared by the boosters of both game families. The stock has no copy in
// memory: every read goes to the store. `Booster` is the booster's own class, whose `ID` names the key;
// each family has its own two events.
template <typename Booster>
class BoosterStock {
public:
    static inline engine::Event<const std::string&, int> OnUpdateQuantity;  // booster ID, new stock
    static inline engine::Event<const std::string&, int> OnCollect;         // booster ID, amount added

    std::string QuantityKey() const { return "booster_quantity_" + Id(); }
    int Quantity() const { return ReadSavedCount(QuantityKey()); }
    // Stored unchanged, then announced.
    void SetQuantity(int value) {
        engine::PlayerPrefs::SetInt(QuantityKey(), value);
        OnUpdateQuantity.Invoke(Id(), value);
    }
    // Takes one unit when there is one.
    bool Consume() {
        const int stock = Quantity();
        if (stock <= 0) return false;
        SetQuantity(stock - 1);
        return true;
    }
    void Get(int quantity) {
        SetQuantity(Quantity() + quantity);
        OnCollect.Invoke(Id(), quantity);
    }

protected:
    ~BoosterStock() = default;

private:
    const std::string& Id() const { return static_cast<const Booster&>(*this).ID; }
};

}  // namespace game
