/*
 * Offers a booster for a rewarded video and shows whether it can be taken. Start wires the button,
 * subscribes to the booster's end and spawns its model; a click plays the video, and success leads
 * to Take, which empties the point and uses the booster. The booster's finish event fills it
 * again. Full or empty is not stored apart but lives in the active state of the button.
 */
#include "variant/Scripts/InGame/Map/GetBoosterPoint_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"

namespace variant {

void GetBoosterPoint_Qv::Start() {
    if (!booster) {
        engine::Debug::LogErrorFormat("[GetBoosterPoint] '{}' offers no booster", name());
        return;
    }
    if (button) button->OnClickEvent = engine::WeakBind(this, &GetBoosterPoint_Qv::ClickGet);
    // The event belongs to the booster, not to this point, so a use started elsewhere also refills
    // it; refilling a full point changes nothing.
    onFinish = booster->FinishBooster.Subscribe([this] { ReFill(); });
    if (timeText)
        timeText->text = engine::TextFormat::Format("{0}s", {static_cast<int64_t>(booster->TimeUse)});
    auto* spawned = foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(
        booster->ModelTemplate, modelParent ? modelParent.get() : &transform());
    // Without a model the point still works, since Show handles the model and the button
    // separately.
    if (!spawned) return;
    engine::Transform& placed = spawned->transform();
    // The local pose is reset after parenting, so the model sits exactly on its parent whatever
    // pose the pool handed over.
    placed.SetLocalScale({1.f, 1.f, 1.f});
    placed.SetLocalPosition({0.f, 0.f, 0.f});
    placed.SetLocalRotation(engine::Quaternion::identity);
    model = spawned->gameObject();
}

void GetBoosterPoint_Qv::ClickGet() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads || !booster) {
        engine::Debug::LogWarningFormat("[GetBoosterPoint] no ad service; '{}' stays offered", name());
        return;
    }
    // The booster's ID is appended directly, so an ID of "x" asks for "get_boosterx".
    ads->ShowRewardedVideo("get_booster" + booster->ID,
                           engine::WeakBind(this, [](GetBoosterPoint_Qv& self, bool success) {
                               if (success) self.Take();
                           }));
}

void GetBoosterPoint_Qv::Take() {
    // Emptied before the booster is used, so a finish event raised during that call would still
    // leave the point full.
    Show(false);
    if (BoosterManager_Qv* boosters = BoosterManager_Qv::Ins()) {
        boosters->UseBooster(booster, "map");
    } else {
        engine::Debug::LogError("[GetBoosterPoint] no booster manager; the watched booster is not used");
    }
    if (vfxCollect)
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(vfxCollect, &transform());
    OnTaken.Invoke(*this);
}

void GetBoosterPoint_Qv::ReFill() { Show(true); }

void GetBoosterPoint_Qv::Show(bool full) {
    if (model) model->SetActive(full);
    if (button) button->gameObject().SetActive(full);
}

// A point without a button is never full, even while its model shows.
bool GetBoosterPoint_Qv::IsFull() const { return button && button->gameObject().activeSelf(); }

}  // namespace variant
