/*
 * Loads booster settings and switches their effects on and off. Boost and RemoveBoost form a pair
 * acting on state held elsewhere: shield, speed and double jump on the player passed in, the
 * income multiplier on the gameplay manager. The lava freeze differs, as it hands its whole length
 * to the lava manager at the start. No timing happens here; the code that runs a booster gets the
 * length from BoostDuration and has to call RemoveBoost itself.
 */
#include "game/Gameplay/Booster/BoosterBrk_Qv.h"

#include "engine/core/Debug.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

namespace {

// Seconds, used only while the remote data object does not exist.
constexpr float kDefaultStopLavaTime = 15.f;

// Read on each call, so a changed remote value applies from the next use.
float StopLavaTime() {
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    return remote ? remote->StopLavaTime : kDefaultStopLavaTime;
}

}  // namespace

void BoosterBrk_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("Usage", Usage);
    reader.ReadSeconds("TimeUse", TimeUse);
    reader.ReadCount("AdsPrice", AdsPrice);
    reader.Read("ModelTemplate", ModelTemplate);
}

void ShieldBoosterBrk_Qv::Boost(PlayerBrk_Qv& player) { player.ToggleShield(true); }
void ShieldBoosterBrk_Qv::RemoveBoost(PlayerBrk_Qv& player) { player.ToggleShield(false); }

void SpeedBoosterBrk_Qv::Boost(PlayerBrk_Qv& player) { player.SetSpeedUp(true); }
void SpeedBoosterBrk_Qv::RemoveBoost(PlayerBrk_Qv& player) { player.SetSpeedUp(false); }

// RemoveBoost undoes both calls in the same order; a step added to one needs its counterpart in
// the other.
void DoubleJumpBooster::Boost(PlayerBrk_Qv& player) {
    player.SetDoubleJump(true);
    player.DoubleJump(*this, true);
}

void DoubleJumpBooster::RemoveBoost(PlayerBrk_Qv& player) {
    player.SetDoubleJump(false);
    player.DoubleJump(*this, false);
}

void IncomeBoosterBrk_Qv::Boost(PlayerBrk_Qv& /*player*/) {
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins())
        gameplay->IncomeMultiplier = Multiplier;
}

void IncomeBoosterBrk_Qv::RemoveBoost(PlayerBrk_Qv& /*player*/) {
    // Resets to 0, not to whatever value was there before Boost.
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->IncomeMultiplier = 0.f;
}

void IncomeBoosterBrk_Qv::Deserialize(const engine::DataReader& reader) {
    // The shared booster fields are read first, then the one field this type adds.
    BoosterBrk_Qv::Deserialize(reader);
    reader.ReadFactor("Multiplier", Multiplier);
}

void StopLavaBoosterBrk_Qv::Boost(PlayerBrk_Qv& /*player*/) {
    // A world without lava has nothing to freeze; the use still runs its time.
    LavaManager_Qv* lava = LavaManager_Qv::Ins();
    if (!lava) {
        engine::Debug::LogWarning("[Booster] no lava in this world; the freeze changes nothing");
        return;
    }
    // Uses the same source as BoostDuration, which keeps the freeze and the booster's reported
    // running time in step.
    lava->StopLava(StopLavaTime());
}

float BoostDuration(const BoosterBrk_Qv& booster) {
    // The type decides before TimeUse is looked at: a lava freeze with a TimeUse of 10 still
    // reports 15 seconds when there is no remote data, while any other booster with 10 reports 10.
    if (dynamic_cast<const StopLavaBoosterBrk_Qv*>(&booster)) return StopLavaTime();
    return static_cast<float>(booster.TimeUse);
}

}  // namespace game
