/*
 * Saves the shop item in use as an ID in PlayerPrefs, resolves it back to an item on request, and
 * sorts the items into locked, ownable and owned. The groups are computed from the items' current
 * state on each call, so nothing here needs refreshing after a purchase. Loading also links the
 * items back to this list.
 */
#include "variant/Scripts/Datas/ListShopData_Qv.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/DataReader.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"

namespace variant {
namespace {
// Keeps list order and skips null entries, so the tests passed in can take a reference.
template <typename Test>
ListShopData_Qv::Items Where(const ListShopData_Qv::Items& items, Test test) {
    ListShopData_Qv::Items out;
    for (const auto& item : items) {
        if (item && test(*item)) out.push_back(item);
    }
    return out;
}
}  // namespace

std::string ListShopData_Qv::UsingID() const {
    const std::string first = !Datas.empty() && Datas.front() ? Datas.front()->ID : std::string();
    return engine::PlayerPrefs::GetString(usingKey(), first);
}

void ListShopData_Qv::SetUsingID(const std::string& id) { engine::PlayerPrefs::SetString(usingKey(), id); }

std::shared_ptr<ShopData_Qv> ListShopData_Qv::Using() const {
    if (auto item = GetData(UsingID())) return item;
    return Datas.empty() ? nullptr : Datas.front();
}

void ListShopData_Qv::Use(ShopData_Qv& data) {
    SetUsingID(data.ID);
    OnChangeUsing.Invoke(ID, data);
}

std::shared_ptr<ShopData_Qv> ListShopData_Qv::LockedSkin() const {
    const auto locked = GetLockedSkins();
    return locked.empty() ? nullptr : locked.front();
}

ListShopData_Qv::Items ListShopData_Qv::GetLockedSkins() const {
    return Where(Datas, [](const ShopData_Qv& item) { return !item.IsUnlocked(); });
}

// Unlocked but not yet owned; an item leaves this group once it is owned.
ListShopData_Qv::Items ListShopData_Qv::GetCanOwnSkins() const {
    return Where(Datas, [](const ShopData_Qv& item) { return item.IsUnlocked() && !item.IsOwned(); });
}

ListShopData_Qv::Items ListShopData_Qv::OwnedSkins() const {
    return Where(Datas, [](const ShopData_Qv& item) { return item.IsOwned(); });
}

bool ListShopData_Qv::HasNewItem() const {
    return std::any_of(Datas.begin(), Datas.end(), [](const auto& item) { return item && item->IsNew(); });
}

void ListShopData_Qv::Deserialize(const engine::DataReader& reader) {
    // Goes past ListBaseData to BaseData, because the items are read below as SkinData_Qv instead
    // of the list's element type.
    BaseData::Deserialize(reader);
    reader.Read("DataFolder", DataFolder);
    reader.Read("AvatarsFolder", AvatarsFolder);
    reader.Read("dataText", dataText);
    std::vector<std::shared_ptr<SkinData_Qv>> skins;
    reader.Read("Datas", skins);
    Datas.assign(skins.begin(), skins.end());
    // Locking the weak pointer gives null when no shared_ptr owns this list, where
    // shared_from_this would throw.
    auto self = std::static_pointer_cast<ListShopData_Qv>(weak_from_this().lock());
    if (!self) return;  // a list made in code sets its items' list itself
    for (const auto& item : Datas) {
        // An item whose Manager is still alive keeps it, so an item shared by two lists stays with
        // the first that claimed it.
        if (item && item->Manager.expired()) item->Manager = self;
    }
}

}  // namespace variant
