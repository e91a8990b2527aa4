/*
 * Keeps an item's state in two places: the new tag is a flag saved under the item's own key, while
 * being in use is decided by the list, which holds one used ID. Owning runs the base unlock first,
 * then the log, the use and the event, so a listener finds an item with a list already in use.
 */
#include "variant/Scripts/Datas/ShopData_Qv.h"

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"

namespace variant {
using foundation::PlayerPrefsExtension;

bool ShopData_Qv::IsNew() const { return PlayerPrefsExtension::GetBool(newKey(), false); }

void ShopData_Qv::SetIsNew(bool value) {
    PlayerPrefsExtension::SetBool(newKey(), value);
    OnChangeNewTag.Invoke();
}

bool ShopData_Qv::IsUsing() const {
    // The link is weak, so an item whose list is gone or was never set reads as not in use.
    const auto manager = Manager.lock();
    return manager && ID == manager->UsingID();
}

void ShopData_Qv::Use() {
    if (const auto manager = Manager.lock()) {
        manager->Use(*this);
    } else {
        engine::Debug::LogErrorFormat("[Shop] item '{}' belongs to no list; not put in use", ID);
    }
}

void ShopData_Qv::Own(std::string_view placement) {
    LockedFeatureData::Own(placement);
    VariantAnalytics::LogWithMode("own_shop", {{"id", ID}});
    Use();
    OnOwnShopItem.Invoke(*this);
}

void ShopData_Qv::Deserialize(const engine::DataReader& reader) {
    LockedFeatureData::Deserialize(reader);
    std::shared_ptr<ListShopData_Qv> manager;
    reader.Read("Manager", manager);
    if (manager) Manager = manager;
    reader.Read("Price", Price);
}

}  // namespace variant
