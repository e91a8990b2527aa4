#include "content/Scenes/LavaTally.h"

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace content {

namespace {
int rises = 0;
int revives = 0;
int speedBought = 0;
int lastSpeed = 0;
engine::Subscription onLavaStart;
engine::Subscription onReward;
engine::Subscription onChangeSpeed;

int SavedSpeed() {
    const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
    return data ? data->Speed() : 0;
}

size_t SentKills() {
    if (!engine::Runtime::HasCurrent()) return 0;
    const auto* analytics = engine::Runtime::Current().FindService<engine::Analytics>();
    if (!analytics) return 0;
    size_t count = 0;
    for (const auto& event : analytics->SentEvents()) count += event.name == "kill_player" ? 1 : 0;
    return count;
}
}  // namespace

void StartLavaTally() {
    rises = 0;
    revives = 0;
    speedBought = 0;
    lastSpeed = SavedSpeed();  // the boot scene's managers are up by now
    onLavaStart = game::LavaManager_Qv::OnLavaStart.Subscribe([](game::LavaLevel) { ++rises; });
    // A level set lower (a rebirth's reset) is no purchase; only gains count.
    onChangeSpeed = game::DataManagerBrk_Qv::OnChangeSpeed.Subscribe([] {
        const int now = SavedSpeed();
        if (now > lastSpeed) speedBought += now - lastSpeed;
        lastSpeed = now;
    });
    if (!engine::Runtime::HasCurrent()) return;
    // The ad service may not be up yet while the boot scene builds: this brings it up.
    onReward = engine::AdMediation::Get().Rewarded.OnAdReceivedRewardEvent.Subscribe(
        [](const std::string&, const engine::AdReward&, const engine::AdInfo& info) {
            if (std::string_view(info.placement).starts_with("popup_revive_")) ++revives;
        });
}

void DescribeLavaTally(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("lava_rises", std::to_string(rises));
    out.emplace_back("deaths", std::to_string(SentKills()));
    out.emplace_back("revives", std::to_string(revives));
    out.emplace_back("speed_bought", std::to_string(speedBought));
}

}  // namespace content
