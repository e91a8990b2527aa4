/*
 * Reports daily claims and skin purchases, measured in two ways. Claims are the difference between
 * the calendar's flags now and at the start, while skins are counted as their purchase events
 * arrive.
 */
#include "content/Scenes/ShopTally.h"

#include "content/Prefabs/Prefabs.h"
#include "engine/core/Event.h"
#include "engine/resources/Resources.h"
#include "game/DailyReward/ListDailyData_Qv.h"
#include "game/Player/ShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"

namespace content {

namespace {
int claimedAtStart = 0;
int skinsBought = 0;
engine::Subscription onOwnShopItem;

// A claim leaves nothing but its saved flag, so the run's claims are the flags it added.
int ClaimedDays() {
    const auto calendar = engine::Resources::Load<game::ListDailyData_Qv>(kDailyCalendarPath);
    // A calendar that does not load counts as no claimed days, and empty day entries are skipped
    // below.
    if (!calendar) return 0;
    int claimed = 0;
    for (const auto& day : calendar->Datas) claimed += day && day->IsClaimed() ? 1 : 0;
    return claimed;
}
}  // namespace

void StartShopTally() {
    claimedAtStart = ClaimedDays();
    skinsBought = 0;
    onOwnShopItem = game::ShopDataBrk_Qv::OnOwnShopItem.Subscribe([](game::ShopDataBrk_Qv& item) {
        // The pointer cast gives null for any other kind of shop item, which leaves the count
        // alone.
        if (dynamic_cast<game::SkinDataBrk_Qv*>(&item)) ++skinsBought;
    });
}

void DescribeShopTally(std::vector<std::pair<std::string, std::string>>& out) {
    // With 3 days claimed at the start and 5 now, this writes 2.
    out.emplace_back("daily_claimed", std::to_string(ClaimedDays() - claimedAtStart));
    out.emplace_back("skins_bought", std::to_string(skinsBought));
}

}  // namespace content
