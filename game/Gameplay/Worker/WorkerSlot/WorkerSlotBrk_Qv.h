#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Animations/SpringAnimation.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

class MoneyProducerBrk_Qv;
class WorldSellButtonBrk_Qv;
class WatchAdsButtonBrk_Qv;
class WorldButtonBrk_Qv;
class UpgradeButtonPointBrk_Qv;
class EffectSpawnerBrk_Qv;
class WorkerSlotSaverBrk_Qv;
class LuckySpinnerBrk_Qv;
class WorkerHouseBrk_Qv;
class WorkerBrk_Qv;
class PlayerBrk_Qv;

// One seat of a house: holds a worker, feeds its income into the pile beside it, keeps its level and
// shows the sell, upgrade, steal, skip-wait and spin buttons. A lucky box waits, then is spun for a worker.
class WorkerSlotBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform> characterSlot;
    engine::Ref<engine::Transform> movePoint;
    engine::Ref<MoneyProducerBrk_Qv> moneyProducer;
    engine::Ref<WorldSellButtonBrk_Qv> sellButton;
    engine::Ref<WatchAdsButtonBrk_Qv> stealButton;
    engine::Ref<WorldButtonBrk_Qv> skipWaitButton;
    engine::Ref<WorldButtonBrk_Qv> randomButton;
    engine::Ref<UpgradeButtonPointBrk_Qv> upgradeButton;
    engine::Ref<EffectSpawnerBrk_Qv> upgradeEffect;
    engine::AudioClipPtr sellSound;
    engine::AudioClipPtr upgradeSound;
    engine::Ref<WorkerSlotSaverBrk_Qv> saver;
    engine::Ref<LuckySpinnerBrk_Qv> spinner;
    engine::Ref<HjExtension::Animation::SpringAnimation> upgradeAnim;
    foundation::BigNumber upgradePrice;
    foundation::BigNumber sellPrice;
    engine::Tween luckyTween;

    engine::Ref<WorkerHouseBrk_Qv> House;
    bool OwnByPlayer = false;
    bool IsLocked = false;
    bool IsStealing = false;
    engine::Ref<PlayerBrk_Qv> StealingPlayer;

    // Raised when a player-owned slot's worker is set or emptied.
    static inline engine::Event<> OnUpdateState;

    WorkerBrk_Qv* Worker_Qv() const { return worker.get(); }
    void SetWorker_Qv(WorkerBrk_Qv* value);

    bool HasWorker() const { return static_cast<bool>(worker); }
    // Not while its lucky box spins: the spin's prize would land on a worker seated meanwhile.
    bool IsSpinning() const;
    bool Stealable() const { return !IsSpinning() && HasWorker(); }
    bool CanGetWorker() const { return !HasWorker() && !IsStealing && !IsLocked && !IsSpinning(); }

    void SetOwner(bool isPlayer);
    void InitWorker(WorkerDataBrk_Qv::Ptr data);
    void SetWorker(WorkerBrk_Qv& worker);
    void UpdateLevel();
    void SetLevel(int level);
    foundation::BigNumber GetPriceByFormula(int level) const;

    void Upgrade();
    void SellWorker();
    void RemoveWorker();
    void Clear();
    // Hands the seated worker to a thief; null when the slot is empty.
    WorkerBrk_Qv* Steal();
    void StealWorker();
    void FinishSteal(bool success);

    foundation::BigNumber GetMoneyEarned() const;
    void ClearMoney();
    void SetLock(bool value) { IsLocked = value; }

    void SetUpLucky();
    void FinishLuck();
    void Skip();
    void RandomWorker();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OffAllButton();
    void OnSpinFinished(WorkerBrk_Qv& won);

    engine::Ref<WorkerBrk_Qv> worker;
    bool awaitingSpin = false;  // from the spin's start until its prize is seated
};

}  // namespace game
