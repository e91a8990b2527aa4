#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace variant {

class ListShopData_Qv;
class ListWorldData_Qv;
class ShopData_Qv;
class SkinData_Qv;

// Loads the variant's two lists once per run, and keeps the settings and counters that belong to no
// world, the shared watched-videos wallet among them.
class DataManager_Qv : public foundation::Singleton<DataManager_Qv> {
public:
    static constexpr const char* kListRoot = "Datas/000_Lists";

    std::shared_ptr<ListShopData_Qv> ShopSkins;
    std::shared_ptr<ListShopData_Qv> ShopVehicle;  // no list is loaded into it
    std::shared_ptr<ListWorldData_Qv> Worlds;
    // Both lists are in. A list missing or of another kind leaves it false: nothing can be played.
    bool IsLoaded = false;

    static inline engine::Event<float> OnChangeFOV;
    static inline engine::Event<float> OnChangeSensitive;
    static inline engine::Event<bool> OnChangeView;
    static inline engine::Event<SkinData_Qv*> OnChangeUsingSkin;  // null for an item that is no skin
    static inline engine::Event<int> OnUpdateWatchCount;
    static inline engine::Event<> OnChangeSpeed;
    static inline engine::Event<> UnlockPet;  // raised by no one here

    int WinCount() const;
    void SetWinCount(int value);
    int SavedCount() const;
    void SetSavedCount(int value);
    int Speed() const;
    void SetSpeed(int value);
    float FOVSeting() const;
    void SetFOVSeting(float value);
    float SensitiveSeting() const;
    void SetSensitiveSeting(float value);
    bool IsTPS() const;
    void SetIsTPS(bool value);
    bool IsSelectedView() const;
    void SetIsSelectedView(bool value);
    bool CutscenePlayed() const;
    void SetCutscenePlayed(bool value);
    int WatchCount() const;
    void SetWatchCount(int value);

    static std::string GetViewName(bool isTps) { return isTps ? "tps" : "fps"; }
    std::string CurrentViewName() const { return GetViewName(IsTPS()); }

    // Pays an item priced in videos from the banked ones, or plays one video towards it: a price of N
    // videos takes N calls. A failed video changes nothing.
    void SpendAds(int amount, const std::string& location, std::function<void()> success);

protected:
    void Start() override;

private:
    engine::Routine IELoad();
    void OnChangeUsing(const std::string& listID, ShopData_Qv& data);

    engine::Subscription onChangeUsing;
};

}  // namespace variant
