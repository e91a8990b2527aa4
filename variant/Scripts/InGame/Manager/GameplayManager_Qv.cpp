/*
 * Looks after the player's side of a play session: his house and placement, his deaths, the play
 * time and the restart. Start waits for the loaded data before the clock runs and deaths are
 * heard. InitMap is handed a world, claims a house for the player and places him at its
 * StartPoint; RefreshPosition later sends him back to that same point. RestartGame wipes the saved
 * data and starts again through AppManager_Qv::FirstPlay.
 */
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "publisher/Analytics/FirebaseAnaliticsExtension.h"
#include "variant/Scripts/Datas/GameConfigs_Qv.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/RipGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace variant {
namespace {
using HjExtension::GUI::GUIController;

constexpr float kDeathPopupDelay = 2.f;  // real seconds, so a paused game still gets its popup

std::string OrUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }
}  // namespace

bool GameplayManager_Qv::Initialized() {
    const GameplayManager_Qv* gameplay = Ins();
    return gameplay && gameplay->IsInitialized;
}

int GameplayManager_Qv::PlayTime() const { return game::ReadSavedCount(kPlayTimeKey); }

void GameplayManager_Qv::SetPlayTime(int seconds) {
    engine::PlayerPrefs::SetInt(kPlayTimeKey, seconds);
    OnUpdatePlayTime.Invoke(static_cast<float>(seconds));
}

void GameplayManager_Qv::Start() { StartCoroutine(IEWaitData()); }

engine::Routine GameplayManager_Qv::IEWaitData() {
    auto loaded = engine::WaitUntil([] {
        const DataManager_Qv* data = DataManager_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await loaded;
    StartCoroutine(IEPlayTime());
    if (player) {
        onDie = player->OnDie.Subscribe(
            [this](const std::string& location, bool canRevive) { OnPlayerDie(location, canRevive); });
    } else {
        engine::Debug::LogError("[GameplayManager] no player; deaths go unheard");
    }
}

engine::Routine GameplayManager_Qv::IEPlayTime() {
    while (true) {
        co_await engine::WaitSeconds(1.f);
        // The saved value is read afresh each second, so after RestartGame's wipe the count goes
        // on from the fresh value, not the old one.
        SetPlayTime(PlayTime() + 1);
        ++TimeDay;
    }
}

void GameplayManager_Qv::Update() {
    if (engine::Input::debugShortcuts()) CheckShortcuts();
    UpdateTimePlay();
}

// A per-frame sum in `playTime`, apart from the whole seconds saved under kPlayTimeKey.
void GameplayManager_Qv::UpdateTimePlay() { playTime += engine::Time::deltaTime(); }

// The house is claimed and the player placed before InitBot runs, and OnInitMap comes last, so its
// listeners find RoomManager and PlayerHouse set and InitBot already called. Without an empty
// house PlayerHouse becomes null, and RefreshPosition then leaves the player where he is.
void GameplayManager_Qv::InitMap(WorldManager_Qv& roomManager) {
    RoomManager = &roomManager;
    PlayerHouse = roomManager.GetEmptyHouse();
    if (PlayerHouse) {
        PlayerHouse->InitPlayerHouse();
        if (PlayerHouse->StartPoint) {
            SetPosition(*PlayerHouse->StartPoint);
        } else {
            engine::Debug::LogErrorFormat("[GameplayManager] house '{}' has no StartPoint",
                                          PlayerHouse->name());
        }
    } else {
        // A world is built with a house for the player; without one, play goes on homeless, not broken.
        const auto world = WorldLoader_Qv::CurrentWorld();
        engine::Debug::LogErrorFormat("[GameplayManager] world '{}' has no empty house for the player",
                                      world ? world->ID : roomManager.name());
    }
    roomManager.InitBot();
    OnInitMap.Invoke(roomManager);
}

// The order matters: the owned skins are put back right after the wipe, so the OnRestart listeners
// and FirstPlay come after them, and the player refreshes his data last.
void GameplayManager_Qv::RestartGame() {
    const DataManager_Qv* data = DataManager_Qv::Ins();
    // Taken before the wipe: owning them again is all that survives it.
    const auto skins = data && data->ShopSkins ? data->ShopSkins->OwnedSkins() : ListShopData_Qv::Items{};
    engine::PlayerPrefs::DeleteAll();
    for (const auto& skin : skins) {
        skin->Unlock();
        skin->Own("");
    }
    OnRestart.Invoke();
    if (AppManager_Qv* app = AppManager_Qv::Ins()) {
        app->FirstPlay();
    } else {
        engine::Debug::LogError("[GameplayManager] no app manager; the restart plays nothing");
    }
    GUIController::Ins().Close<game::PlayGUI_Qv>();
    if (player) player->UpdateData();
}

void GameplayManager_Qv::OnPlayerDie(const std::string& location, bool canRevive) {
    const std::string where = OrUnknown(location);
    // With no player, or no ground recorded, this becomes "unknown", so the event keeps both
    // fields filled.
    const std::string ground = OrUnknown(player ? player->LastStandingGroundName : std::string());
    engine::Debug::Log("Player die " + where + " - " + ground);
    VariantAnalytics::Log("player_die", {{"location", where},
                                         {"last_stand_ground",
                                          publisher::FirebaseAnaliticsExtension::ToFireBaseEvent(ground)}});
    // canRevive is copied at the moment of death, so the choice of popup doesn't depend on what
    // happens during the delay.
    engine::Tweens::DelayedCall(kDeathPopupDelay, [canRevive] {
        if (canRevive) {
            GUIController::Ins().Open<game::ReviveGUI_Qv>();
        } else {
            GUIController::Ins().Open<RipGUI_Qv>();
        }
    }).SetTarget(*this);
}

void GameplayManager_Qv::RefreshPosition() {
    if (player && player->Carrying()) {
        if (AppManager_Qv* app = AppManager_Qv::Ins()) app->ShowNotify("Cant reset position!");
        return;
    }
    // Covers a world without an empty house as well as a house without a StartPoint, the two cases
    // InitMap logs.
    if (!PlayerHouse || !PlayerHouse->StartPoint) {
        engine::Debug::LogWarning("[GameplayManager] no player house; the player stays where he is");
        return;
    }
    SetPosition(*PlayerHouse->StartPoint);
}

// Shared by InitMap and RefreshPosition; the pivot's angle is reset after the move, so an old turn
// isn't carried over to the new spot.
void GameplayManager_Qv::SetPosition(const engine::Transform& point) {
    if (!player) return;
    player->SetPosition(point);
    if (Rotator_Qv* pivot = player->Rotator_Qv()) pivot->ResetAngle();
}

void GameplayManager_Qv::ResetPlayerParent() {
    if (player) player->transform().SetParent(&transform(), true);
}

// Both views get TPSConfigs, as the argument is ignored. The empty fallback is static because the
// result is a reference that must outlive the call.
const ViewConfigs& GameplayManager_Qv::GetViewConfig(bool /*isTps*/) const {
    static const ViewConfigs none;
    return configs ? configs->TPSConfigs : none;
}

// Runs each frame while debug shortcuts are on. The keys work in pairs, such as F with 1 for a
// tenth of normal speed and F with 3 for 15 times.
void GameplayManager_Qv::CheckShortcuts() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKey(KeyCode::V) && Input::GetKey(KeyCode::Alpha2)) {
        if (CharacterGraphic_Qv* graphic = player ? player->Graphic() : nullptr) graphic->RemoveVehicle();
    }
    if (Input::GetKey(KeyCode::F)) {
        if (Input::GetKey(KeyCode::Alpha1)) engine::Time::SetTimeScale(0.1f);
        if (Input::GetKey(KeyCode::Alpha2)) engine::Time::SetTimeScale(1.f);
        if (Input::GetKey(KeyCode::Alpha3)) engine::Time::SetTimeScale(15.f);
    }
    if (!Input::GetKey(KeyCode::C)) return;
    const auto world = WorldLoader_Qv::CurrentWorld();
    if (!world) return;
    using foundation::BigNumber;
    const struct {
        KeyCode key;
        BigNumber amount;
    } grants[] = {{KeyCode::Alpha1, BigNumber(1000.0, 0)},
                  {KeyCode::Alpha2, BigNumber(1.0, 2)},
                  {KeyCode::Alpha3, BigNumber(1.0, 3)}};
    for (const auto& grant : grants) {
        // GetKeyDown, unlike the held checks above, makes a press while C is held grant once, not
        // once a frame.
        if (Input::GetKeyDown(grant.key)) world->Get(grant.amount, 2);
    }
}

}  // namespace variant
