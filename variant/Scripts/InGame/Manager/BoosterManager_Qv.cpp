/*
 * Each accepted use is one coroutine that boosts, waits and takes the boost off, with usingBooster
 * as the record of what runs: an entry goes in before the boost and comes out after the end.
 * ClearBooster cuts all of them short. The gift popup offers go through ShowAds, and a booster won
 * there comes back through UseBooster like any other.
 */
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"
#include "variant/Scripts/GUI/GiftGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"

namespace variant {
namespace {
// Read at each step: the player may go with his scene while a booster runs.
Player_Qv* ThePlayer() {
    GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}
}  // namespace

void BoosterManager_Qv::UseBooster(const Booster_Qv::Ptr& booster, const std::string& placement) {
    if (!booster) {
        engine::Debug::LogError("[BoosterManager] asked to use no booster");
        return;
    }
    VariantAnalytics::LogWithMode("use_booster", {{"id", booster->ID}, {"placement", placement}});
    StartCoroutine(IEUseBooster(booster));
}

// The ID is the key, so a second use while the first runs is refused: a 30-second booster used
// again at second 10 still ends at 30.
engine::Routine BoosterManager_Qv::IEUseBooster(Booster_Qv::Ptr booster) {
    // The running use keeps its own end.
    if (!usingBooster.emplace(booster->ID, booster).second) co_return;
    if (Player_Qv* player = ThePlayer()) {
        booster->Boost(*player);
    } else {
        engine::Debug::LogWarningFormat("[BoosterManager] no player to boost with '{}'", booster->ID);
    }
    // Announced and timed even when no player was there to boost.
    OnUpdateBoosterState.Invoke(*booster, true);
    co_await engine::WaitSeconds(static_cast<float>(booster->TimeUse));
    // The entry is still in usingBooster here, so a listener that asks IsBoosting gets true.
    OnUpdateBoosterState.Invoke(*booster, false);
    if (Player_Qv* player = ThePlayer()) booster->RemoveBoost(*player);
    // Finish and the erase run with or without a player; until the erase, the same ID can't be
    // started again.
    booster->Finish();
    usingBooster.erase(booster->ID);
}

void BoosterManager_Qv::ClearBooster() {
    // The routines are stopped first, so none of them resumes into a booster already taken off.
    StopAllCoroutines();
    if (Player_Qv* player = ThePlayer()) {
        for (const auto& [id, booster] : usingBooster) booster->RemoveBoost(*player);
    }
    usingBooster.clear();
}

void BoosterManager_Qv::ShowGetSkin(const std::shared_ptr<ShopData_Qv>& skin) {
    if (!skin) return;
    ShowAds(
        skin->ID, skin->Name, skin->Description, skin->Avatar, [skin] { skin->Own(""); }, nullptr);
}

void BoosterManager_Qv::ShowGetBooster(const Booster_Qv::Ptr& booster, std::function<void()> finish) {
    if (!booster) return;
    // The reward is bound weakly to the manager and does nothing once it is gone, while `finish`
    // is passed on as it is.
    ShowAds(booster->ID, booster->Name, booster->Description, booster->Avatar,
            engine::WeakBind(this, [booster](BoosterManager_Qv& self) { self.UseBooster(booster, "popup"); }),
            std::move(finish));
}

void BoosterManager_Qv::ShowAds(const std::string& id, const std::string& name, const std::string& desc,
                                const engine::Sprite& avatar, std::function<void()> success,
                                std::function<void()> finish) {
    auto* popup = HjExtension::GUI::GUIController::Ins().Open<GiftGUI_Qv>();
    // If the popup doesn't open, `finish` still runs at once and `success` is dropped, so the
    // opener is not left waiting.
    if (!popup) {
        engine::Debug::LogErrorFormat("[BoosterManager] the gift popup would not open; '{}' is not offered",
                                      id);
        if (finish) finish();
        return;
    }
    isShowingAds = true;
    popup->SetUp(id, name, desc, avatar, false, std::move(success));
    // `finish` runs even when the manager went first: it is the opener's.
    engine::Ref<BoosterManager_Qv> self(this);
    popup->OnClose([self, finish = std::move(finish)] {
        if (self) self->isShowingAds = false;
        if (finish) finish();
    });
}

}  // namespace variant
