/*
 * Tallies disasters and bonus claims for the run summary by listening to two game events. Each
 * spawned disaster goes to exactly one of two counters, chosen by what its model carries, and
 * money received counts as a claim only while the popup is showing. StartDisasterTally zeroes the
 * totals before it subscribes.
 */
#include "content/Scenes/DisasterTally.h"

#include <string>
#include "engine/core/Event.h"

#include "engine/core/GameObject.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/Wave/DisasterGenerator_Qv.h"
#include "game/Wave/TornadoKill_Qv.h"
#include "game/Wave/Wave_Qv.h"

namespace content {

namespace {
int waves = 0;
int tornadoes = 0;
int bonusClaims = 0;
engine::Subscription onSpawn;
engine::Subscription onGetMoney;

bool IsTornado(const game::Wave_Qv& wave) {
    const game::WaveGraphic_Qv* graphic = wave.graphic.get();
    // Each link may be missing, and a wave without a graphic or a model then counts as a plain
    // wave.
    return graphic && graphic->Model && graphic->Model->GetComponent<game::TornadoKill_Qv>();
}

// The popup pays while it is still open, so money that arrives then is its claim.
bool GetMoneyOpen() {
    const auto* popup = engine::FindObjectOfType<game::GetMoneyGUIBrk_Qv>();
    return popup && popup->gameObject().activeInHierarchy();
}
}  // namespace

void StartDisasterTally() {
    waves = 0;
    tornadoes = 0;
    bonusClaims = 0;
    onSpawn = game::DisasterGenerator_Qv::OnSpawnDisaster.Subscribe([](game::Wave_Qv& wave) {
        if (IsTornado(wave)) {
            ++tornadoes;
        } else {
            ++waves;
        }
    });
    onGetMoney = game::WorldDataBrk_Qv::OnGetMoney.Subscribe([](const foundation::BigNumber&, int) {
        // The amount and the number passed along are ignored: one event is one claim, however much
        // it pays.
        if (GetMoneyOpen()) ++bonusClaims;
    });
}

void DescribeDisasters(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("waves", std::to_string(waves));
    out.emplace_back("tornadoes", std::to_string(tornadoes));
    out.emplace_back("bonus_claims", std::to_string(bonusClaims));
}

}  // namespace content
