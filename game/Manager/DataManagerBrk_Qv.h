#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace game {

class ListShopDataBrk_Qv;
class ListPetDataVzd_Qv;
class ListWorldDataBrk_Qv;
class ListRebirthData_Qv;
class ShopDataBrk_Qv;
class SkinDataBrk_Qv;
class WeaponData_Qv;
class WingData_Qv;
class RollerData;

// The live game's data and settings: loads the designer lists once per run and owns the player's saved
// settings and counters that belong to no single world.
class DataManagerBrk_Qv : public foundation::Singleton<DataManagerBrk_Qv> {
public:
    static constexpr const char* kListRoot = "Datas/_List";

    float fovScrollSensitive = 0.f;
    std::shared_ptr<ListShopDataBrk_Qv> ShopSkins;
    std::shared_ptr<ListShopDataBrk_Qv> Weapons;
    std::shared_ptr<ListShopDataBrk_Qv> Wings;
    std::shared_ptr<ListShopDataBrk_Qv> Rollers;
    std::shared_ptr<ListPetDataVzd_Qv> Pets;
    std::shared_ptr<ListWorldDataBrk_Qv> Worlds;
    std::shared_ptr<ListRebirthData_Qv> Rebirth;
    bool IsLoaded = false;
    bool completeStealTutorial = false;
    bool completeJumpTutorial = false;
    bool completeRollerTutorial = false;
    float BonusMoney = 0.f;
    float MoneyMult = 0.f;
    foundation::BigNumber baseCost{233.0};
    double rate = 1.3;

    static inline engine::Event<float> OnChangeFOV;
    static inline engine::Event<float> OnChangeSensitive;
    static inline engine::Event<bool> OnChangeView;
    static inline engine::Event<SkinDataBrk_Qv*> OnChangeUsingSkin;
    static inline engine::Event<WeaponData_Qv*> OnChangeUsingWeapon;
    static inline engine::Event<WingData_Qv*> OnChangeUsingWing;
    static inline engine::Event<RollerData*> OnChangeUsingRoller;
    static inline engine::Event<int> OnUpdateWatchCount;
    static inline engine::Event<> OnChangeSpeed;
    static inline engine::Event<> OnChangeJump;
    static inline engine::Event<> OnChangeSpeedWq;
    static inline engine::Event<> OnChangeJumpWq;

    int Speed() const;
    void SetSpeed(int value);
    int Jump() const;
    void SetJump(int value);
    int SpeedWq() const;
    void SetSpeedWq(int value);
    int JumpWq() const;
    void SetJumpWq(int value);
    bool HaveJumpBoost() const;
    void SetHaveJumpBoost(bool value);
    float FOVSeting() const;
    void SetFOVSeting(float value);
    float SensitiveSeting() const;
    void SetSensitiveSeting(float value);
    bool IsTPS() const;
    void SetIsTPS(bool value);
    bool IsSelectedView() const;
    void SetIsSelectedView(bool value);
    bool RoleSelected() const;
    void SetRoleSelected(bool value);
    int WinCount() const;
    void SetWinCount(int value);
    int SavedCount() const;
    void SetSavedCount(int value);
    bool IsCompleteStealTutorial() const { return completeStealTutorial; }
    void SetIsCompleteStealTutorial(bool value);
    bool IsCompleteJumpTutorial() const { return completeJumpTutorial; }
    void SetIsCompleteJumpTutorial(bool value);
    // The roller world has no tutorial flag of its own: it shares the jump world's, so finishing either
    // finishes both, and `completeRollerTutorial` stays unread.
    bool IsCompleteRollerTutorial() const { return completeJumpTutorial; }
    void SetIsCompleteRollerTutorial(bool value) { SetIsCompleteJumpTutorial(value); }
    int WatchCount() const;
    void SetWatchCount(int value);
    int StealCount() const;
    void SetStealCount(int value);

    std::string CurrentViewName() const { return GetViewName(IsTPS()); }
    static std::string GetViewName(bool isTPS) { return isTPS ? "tps" : "fps"; }
    float GetBonusMoney() const { return BonusMoney; }
    void SetBonusMoney(float value) { BonusMoney = value; }

    // Pays `amount` watched ads from the shared counter; plays at most one rewarded ad per call.
    void SpendAds(int amount, const std::string& location, std::function<void()> success);
    // The roller speed levels from `from` up to `to` (exclusive): a geometric sum of `rate`.
    foundation::BigNumber GetTotalCost(int from, int to) const;
    // The current world's money covers the player's next roller speed level.
    bool RefeshSpeed() const;
    void CompleteTutorial();
    void UpdateIncomeMult();
    void OnChangeUsing(const std::string& listID, ShopDataBrk_Qv* item);
    void CalculateBonus() {}

protected:
    void Start() override;

private:
    engine::Routine IELoad();
    template <typename T>
    engine::Routine LoadList(std::string path, std::shared_ptr<T>* field);

    engine::Subscription onClaimed;
    engine::Subscription onChangeUsing;
    engine::Subscription onUpdateUsingState;
};

}  // namespace game
