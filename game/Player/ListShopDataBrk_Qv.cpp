/*
 * Loads a shop list whose items share one kind, and answers which item is in use and which are
 * locked, unlocked but unowned, or owned. The choice is kept in the player prefs under a key built
 * from the list's ID, and is matched to an item by ID on each query. Use saves the choice before
 * it raises OnChangeUsing, so a listener that calls Using finds the new item.
 */
#include "game/Player/ListShopDataBrk_Qv.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WingData_Qv.h"
#include "game/Roller/RollerData.h"

namespace game {
namespace {
// The typed pointer tells ReadValue which kind to load; the caller gets it back as the base type.
template <typename Kind>
std::shared_ptr<ShopDataBrk_Qv> ReadItem(const engine::DataReader& reader, const nlohmann::json& node,
                                         const std::string& field) {
    std::shared_ptr<Kind> item;
    reader.ReadValue(node, item, field);
    return item;
}
}  // namespace

void ListShopDataBrk_Qv::Use(ShopDataBrk_Qv& item) {
    SetUsingID(item.ID);
    OnChangeUsing.Invoke(ID, &item);
}

// With nothing saved, the first item's ID is the answer: a list of a, b, c gives a. An empty list
// or a null first entry gives an empty string as the default.
std::string ListShopDataBrk_Qv::UsingID() const {
    const std::string first = !Datas.empty() && Datas.front() ? Datas.front()->ID : std::string();
    return engine::PlayerPrefs::GetString(usingKey(), first);
}

void ListShopDataBrk_Qv::SetUsingID(const std::string& id) { engine::PlayerPrefs::SetString(usingKey(), id); }

// A saved ID that matches no item falls back to the first entry, and an empty list gives null, so
// callers must check the result.
std::shared_ptr<ShopDataBrk_Qv> ListShopDataBrk_Qv::Using() const {
    const std::string id = UsingID();
    for (const auto& item : Datas) {
        if (item && item->ID == id) return item;
    }
    return Datas.empty() ? nullptr : Datas.front();
}

std::shared_ptr<ShopDataBrk_Qv> ListShopDataBrk_Qv::LockedSkin() const {
    for (const auto& item : Datas) {
        if (item && !item->IsUnlocked()) return item;
    }
    return nullptr;
}

std::vector<std::shared_ptr<ShopDataBrk_Qv>> ListShopDataBrk_Qv::GetLockedSkins() const {
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> out;
    for (const auto& item : Datas) {
        if (item && !item->IsUnlocked()) out.push_back(item);
    }
    return out;
}

std::vector<std::shared_ptr<ShopDataBrk_Qv>> ListShopDataBrk_Qv::GetCanOwnSkins() const {
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> out;
    for (const auto& item : Datas) {
        if (item && item->IsUnlocked() && !item->IsOwned()) out.push_back(item);
    }
    return out;
}

std::vector<std::shared_ptr<ShopDataBrk_Qv>> ListShopDataBrk_Qv::OwnedSkins() const {
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> out;
    for (const auto& item : Datas) {
        if (item && item->IsOwned()) out.push_back(item);
    }
    return out;
}

void ListShopDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("DataFolder", DataFolder);
    reader.Read("AvatarsFolder", AvatarsFolder);
    reader.Read("ItemType", ItemType);
    // Emptied before the early return, so loading from a node without Datas leaves no old items
    // behind.
    Datas.clear();
    if (!reader.Has("Datas")) return;
    const nlohmann::json& items = reader.node()["Datas"];
    const std::string field = reader.Field("Datas");
    if (!items.is_array()) reader.Fail(field, "expected a list");
    for (size_t i = 0; i < items.size(); ++i) {
        // The index makes an error point at one entry: the third item's field ends in Datas[2].
        const std::string itemField = field + "[" + std::to_string(i) + "]";
        std::shared_ptr<ShopDataBrk_Qv> item;
        if (ItemType == "Skin") {
            item = ReadItem<SkinDataBrk_Qv>(reader, items[i], itemField);
        } else if (ItemType == "Weapon") {
            item = ReadItem<WeaponData_Qv>(reader, items[i], itemField);
        } else if (ItemType == "Wing") {
            item = ReadItem<WingData_Qv>(reader, items[i], itemField);
        } else if (ItemType == "Roller") {
            item = ReadItem<RollerData>(reader, items[i], itemField);
        } else if (ItemType.empty()) {
            item = ReadItem<ShopDataBrk_Qv>(reader, items[i], itemField);
        } else {
            reader.Fail(reader.Field("ItemType"), "names no kind of shop item (Skin, Weapon, Wing, Roller)");
        }
        Datas.push_back(std::move(item));
    }
    auto self = std::static_pointer_cast<ListShopDataBrk_Qv>(weak_from_this().lock());
    if (!self) return;  // a list made in code sets its items' list itself
    for (const auto& item : Datas) {
        // An item whose list is still alive keeps it, so one shared by two lists stays with the
        // first.
        if (item && item->Manager.expired()) item->Manager = self;
    }
}

}  // namespace game
