#include "game/GUI/ReviveGUI_Qv.h"

#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayPlayerSeam.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

void ReviveGUI_Qv::Accept() {
    Close();
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->Revive();
}

void ReviveGUI_Qv::Deny() {
    Close();
    if (WorkerCollectorBrk_Qv* collector = GameplayPlayerSeam::Collector()) collector->TryDrop();
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->WaveKillPosition();
}

}  // namespace game
