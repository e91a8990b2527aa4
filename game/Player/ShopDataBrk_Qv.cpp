/*
 * Links a shop item to the list that tracks which item is worn. Owning an item runs the base
 * unlock, logs it, puts the item on through its list and then tells listeners. The link is weak,
 * so each use locks it first and copes with a list that is gone.
 */
#include "game/Player/ShopDataBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Player/ListShopDataBrk_Qv.h"

namespace game {

void ShopDataBrk_Qv::Use() {
    if (auto manager = Manager.lock()) {
        manager->Use(*this);
    } else {
        engine::Debug::LogErrorFormat("[Shop] item '{}' belongs to no list; not put on", ID);
    }
}

// Compares IDs, not objects; an item without a living list counts as not worn.
bool ShopDataBrk_Qv::IsUsing() const {
    auto manager = Manager.lock();
    return manager && ID == manager->UsingID();
}

void ShopDataBrk_Qv::Own(std::string_view placement) {
    LockedFeatureData::Own(placement);
    GameAnalytics::LogWithMode("own_shop", {{"id", ID}});

    Use();
    // Raised after Use, so listeners run once the list has been asked to put the item on.
    OnOwnShopItem.Invoke(*this);
}

void ShopDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    LockedFeatureData::Deserialize(reader);
    std::shared_ptr<ListShopDataBrk_Qv> manager;
    reader.Read("Manager", manager);
    // An asset that names no list leaves the present link as it was.
    if (manager) Manager = manager;
    reader.ReadAmount("Price", Price);
    reader.ReadCount("AdPrice", AdPrice);
    reader.Read("RollerPrice", RollerPrice);
    reader.Read("Rarity", Rarity);
    reader.Read("ShowDescription", ShowDescription);
    std::string icon;
    reader.Read("DescriptionIcon", icon);
    if (!icon.empty()) DescriptionIcon = engine::Sprite::Named(icon);
}

}  // namespace game
