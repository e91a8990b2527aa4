/*
 * Runs each booster use as a coroutine and decides when to offer the shield and the lava freeze.
 * UseBooster starts IEUseBooster, which enters the booster in usingBooster, switches its effect
 * on, waits, then undoes both; RemoveShield and ClearBooster undo them from outside. An offer goes
 * from ShowShield or ShowStopLava through ShowGetBooster to the popup opened by ShowAds, whose
 * reward callback leads back to UseBooster. The map ties the two halves together: IsBoosting reads
 * it, so no offer appears while its booster is entered there.
 */
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"

#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/GUI/GiftGUIYrm_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

namespace {

// Read at every switch: the player can change between a use's start and its end.
PlayerBrk_Qv* BoostedPlayer() {
    // A gameplay manager's answer is final, even when its player is null; the singleton player
    // serves only when there is no gameplay manager.
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) return gameplay->Player();
    return PlayerBrk_Qv::Ins();
}

}  // namespace

void BoosterManagerBrk_Qv::UseBooster(const BoosterBrk_Qv::Ptr& booster, const std::string& placement) {
    if (!booster) {
        engine::Debug::LogWarning("[BoosterManager] no booster to use");
        return;
    }
    // Worked out once per use, so the OnUseBooster event and the wait get the same number.
    const float duration = BoostDuration(*booster);
    GameAnalytics::LogWithMode("use_booster", {{"id", booster->ID}, {"placement", placement}});

    StartCoroutine(IEUseBooster(booster, duration));
}

// The pointer is taken by value so that it lives in the coroutine's frame: a reference to the
// caller's pointer could dangle once the wait begins.
engine::Routine BoosterManagerBrk_Qv::IEUseBooster(BoosterBrk_Qv::Ptr booster, float duration) {
    // Entered before any event goes out, so handlers that ask IsBoosting already get true.
    usingBooster.try_emplace(booster->ID, booster);
    OnUseBooster.Invoke(*booster, duration);
    if (PlayerBrk_Qv* player = BoostedPlayer()) booster->Boost(*player);
    OnUpdateBoosterState.Invoke(*booster, true);
    co_await engine::WaitSeconds(duration);
    OnUpdateBoosterState.Invoke(*booster, false);
    // The player is looked up again rather than kept across the wait. With no player the effect
    // step is skipped, but the entry still goes.
    if (PlayerBrk_Qv* player = BoostedPlayer()) booster->RemoveBoost(*player);
    usingBooster.erase(booster->ID);
}

void BoosterManagerBrk_Qv::ShowShield() {
    if (!shieldBooster) {
        engine::Debug::LogWarning("[BoosterManager] no shield booster; no shield offer");
        return;
    }
    // The order matters: while the shield runs, the timer is not called at all.
    if (IsBoosting(*shieldBooster) || !showShieldTimer.Call()) return;
    // Each offer counts as rejected from the moment it is made, and only the success callback
    // takes that back. With the default 30 and 10, one offer not taken sets the wait to 40, a
    // second to 50; a taken one returns it to 30.
    ++rejectShieldCount;
    ResetShieldDelay();
    ShowGetBoosterWq(shieldBooster,
                     engine::WeakBind(this,
                                      [](BoosterManagerBrk_Qv& self) {
                                          self.rejectShieldCount = 0;
                                          self.ResetShieldDelay();
                                      }),
                     nullptr);
}

void BoosterManagerBrk_Qv::ShowStopLava() {
    if (!stopLavaBooster) {
        engine::Debug::LogWarning("[BoosterManager] no lava-freeze booster; no freeze offer");
        return;
    }
    if (IsBoosting(*stopLavaBooster) || !showStopLavaTimer.Call()) return;
    // Same scheme as the shield's, with a count and a timer of its own, so turning down one offer
    // does not delay the other.
    ++rejectStopLavaCount;
    ResetStopLavaDelay();
    ShowGetBooster(stopLavaBooster,
                   engine::WeakBind(this,
                                    [](BoosterManagerBrk_Qv& self) {
                                        self.rejectStopLavaCount = 0;
                                        self.ResetStopLavaDelay();
                                    }),
                   nullptr);
}

// Takes the effect off and drops the entry before raising the event, so its handlers find
// IsBoosting false for the shield.
void BoosterManagerBrk_Qv::RemoveShield() {
    if (!shieldBooster) return;
    if (PlayerBrk_Qv* player = BoostedPlayer()) shieldBooster->RemoveBoost(*player);
    usingBooster.erase(shieldBooster->ID);
    OnUpdateBoosterStateWq.Invoke(*shieldBooster);
}

void BoosterManagerBrk_Qv::ShowGetBooster(const BoosterBrk_Qv::Ptr& booster, Action success, Action finish) {
    if (!booster) return;
    engine::Ref<BoosterManagerBrk_Qv> self(this);
    // Runs later, from the popup, so it holds its own copy of the booster pointer and tests the
    // manager again. The success callback comes first: the offer's delay is reset before the use
    // starts.
    Action reward = [self, booster, success = std::move(success)] {
        if (success) success();
        if (self) self->UseBooster(booster, "popup");
    };
    ShowAds(booster->ID, booster->Name, booster->Usage, booster->AdsPrice, booster->Avatar, std::move(reward),
            std::move(finish));
}

void BoosterManagerBrk_Qv::ShowGetBoosterWq(const BoosterBrk_Qv::Ptr& booster, Action success,
                                            Action finish) {
    ShowGetBooster(booster, std::move(success), std::move(finish));
}

void BoosterManagerBrk_Qv::ShowAds(const std::string& id, const std::string& name, const std::string& desc,
                                   int adsPrice, const engine::Sprite& avatar, Action success,
                                   Action finish) {
    GiftGUIYrm_Qv* gift = HjExtension::GUI::GUIController::Ins().Open<GiftGUIYrm_Qv>();
    // Without a popup neither callback is ever called, so nothing is granted.
    if (!gift) {
        engine::Debug::LogWarning("[BoosterManager] no gift popup; the offer is not shown");
        return;
    }
    gift->SetInfor(id, name, desc, adsPrice, avatar, [success = std::move(success)] {
        if (success) success();
    });
    gift->OnClose([finish = std::move(finish)] {
        // Both offers pass nullptr here, and calling an empty std::function throws, hence the
        // test.
        if (finish) finish();
    });
}

void BoosterManagerBrk_Qv::ResetShieldDelay() {
    // Grows by a fixed step for each rejection: 30 + 10 * 3 gives 60 after three offers in a row
    // not taken.
    showShieldTimer.timeDelay = baseShieldDelay + increaseShieldDelay * static_cast<float>(rejectShieldCount);
    showShieldTimer.ResetNextTime();
}

void BoosterManagerBrk_Qv::ResetStopLavaDelay() {
    showStopLavaTimer.timeDelay =
        baseStopLavaDelay + increaseStopLavaDelay * static_cast<float>(rejectStopLavaCount);
    showStopLavaTimer.ResetNextTime();
}

void BoosterManagerBrk_Qv::ClearBooster() {
    // Taken first: RemoveBoost may raise events whose handlers read the map.
    std::vector<BoosterBrk_Qv::Ptr> running;
    for (auto& [id, booster] : usingBooster) running.push_back(booster);
    PlayerBrk_Qv* player = BoostedPlayer();
    for (const auto& booster : running) {
        if (player && booster) booster->RemoveBoost(*player);
    }
    usingBooster.clear();
    // A use left waiting would otherwise wake later, raise its end event and remove the effect a
    // second time.
    StopAllCoroutines();
}

void BoosterManagerBrk_Qv::OnDestroy() {
    ClearBooster();
    Singleton::OnDestroy();
}

}  // namespace game
