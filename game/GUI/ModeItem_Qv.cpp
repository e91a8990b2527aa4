/*
 * Turns one world into a menu card and carries out its two actions. SetData fills the card and
 * sets the toggler from IsPlayable, which joins the remote lock list with the world's own unlock
 * flag. Unlock goes through a rewarded video and then flips both the world and the toggler, while
 * Play tests IsPlayable again before it switches mode, loads the world and closes the menu.
 */
#include "game/GUI/ModeItem_Qv.h"

#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {
namespace {
// IsLvMode is tested first, so a world with both flags set counts as LvMode.
GameMode ModeOf(const WorldDataBrk_Qv& world) {
    if (world.IsLvMode) return GameMode::LvMode;
    return world.IsJvMode ? GameMode::JvMode : GameMode::WqMode;
}
}  // namespace

bool ModeItem_Qv::IsRemoteLocked(const WorldDataBrk_Qv& world) {
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    // Copied into a local string so the view below stays valid, above all for the fallback, whose
    // temporary object dies at the end of this statement.
    const std::string locked = remote ? remote->ModeLocked : AppRemoteDatasBrk_Qv{}.ModeLocked;
    std::string_view rest = locked;
    while (true) {
        const size_t comma = rest.find(',');
        // For "a,b" the first pass tests "a" and drops it with its comma; the second finds no
        // comma, tests "b" and ends the loop.
        if (world.HasSameID(rest.substr(0, comma))) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

void ModeItem_Qv::Start() {
    engine::BindClick(playButton, this, &ModeItem_Qv::Play);
    engine::BindClick(unlockButton, this, &ModeItem_Qv::Unlock);
}

void ModeItem_Qv::SetData(const std::shared_ptr<WorldDataBrk_Qv>& data, int index) {
    ItemView::SetData(data, index);
    if (!data) return;
    if (nameText) nameText->text = data->Description;
    if (avatarImage) avatarImage->sprite = data->Avatar;
    if (bgImage) bgImage->sprite = data->IsLvMode || data->IsJvMode ? bg1 : bg2;
    if (lockToggler) lockToggler->SetState(IsPlayable(*data));
}

bool ModeItem_Qv::IsPlayable(const WorldDataBrk_Qv& world) {
    return !IsRemoteLocked(world) || world.IsUnlocked();
}

void ModeItem_Qv::Unlock() {
    const auto world = HoldingData();
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!world || !ads) {
        engine::Debug::LogWarning("[ModeItem] no world or no ad service; the card stays locked");
        return;
    }
    engine::Ref<ModeItem_Qv> self(this);
    // The callback holds the world, so the unlock reaches it even if the card is gone by the end
    // of the video; only the toggler needs the card.
    ads->ShowRewardedVideo("unlock_mode_" + world->ID, [self, world](bool success) {
        if (!success) return;
        world->SetIsUnlocked(true);
        if (self && self->lockToggler) self->lockToggler->SetState(true);
    });
}

void ModeItem_Qv::Play() {
    const auto world = HoldingData();
    if (!world) return;
    // The locked look hides the play button, but a tap that reaches it anyway must not play the world.
    if (!IsPlayable(*world)) {
        engine::Debug::LogWarningFormat("[ModeItem] world '{}' is locked; unlock it first", world->ID);
        return;
    }
    GameAnalytics::Log("click_play_mode");
    if (AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins()) app->ToggleMode(ModeOf(*world));
    WorldLoaderBrk_Qv* loader = WorldLoaderBrk_Qv::Ins();
    // A world that is already current is not loaded again; the selection and the player are still
    // updated.
    if (loader && (!loader->currentWorld || !loader->currentWorld->HasSameID(*world)))
        loader->LoadWorld(world);
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (data && data->Worlds) data->Worlds->SetSelectedWorldID(world->ID);
    if (PlayerBrk_Qv* player = PlayerBrk_Qv::Ins()) player->UpdateData();
    HjExtension::GUI::GUIController::Ins().Close<ModeGUI_Qv>();
}

}  // namespace game
