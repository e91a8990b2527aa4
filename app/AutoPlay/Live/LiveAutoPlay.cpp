/*
 * Builds the live game's behaviours and returns them as one list whose order is their priority.
 * What several behaviours share is made first: the door and the lava watch sit behind shared
 * pointers, so each lives as long as the last behaviour holding it. The list then takes over every
 * behaviour.
 */
#include "app/AutoPlay/Live/LiveAutoPlay.h"

#include <memory>
#include <utility>

#include "app/AutoPlay/Live/BonusMoney.h"
#include "app/AutoPlay/Live/BoosterButtons.h"
#include "app/AutoPlay/Live/DisasterDodge.h"
#include "app/AutoPlay/Live/FieldRun.h"
#include "app/AutoPlay/Live/GiftOffer.h"
#include "app/AutoPlay/Live/HouseChores.h"
#include "app/AutoPlay/Live/HouseDoor.h"
#include "app/AutoPlay/Live/LavaDodge.h"
#include "app/AutoPlay/Live/LavaWatch.h"
#include "app/AutoPlay/Live/ModeMenu.h"
#include "app/AutoPlay/Live/MoreSlotsOffer.h"
#include "app/AutoPlay/Live/PetShop.h"
#include "app/AutoPlay/Live/RebirthClaim.h"
#include "app/AutoPlay/Live/ReviveOffer.h"
#include "app/AutoPlay/Live/ShopVisits.h"
#include "app/AutoPlay/Live/SpeedShop.h"
#include "app/AutoPlay/Live/UpgradeWindows.h"
#include "app/AutoPlay/Live/Wander.h"
#include "app/AutoPlay/Live/WorldButtons.h"
#include "app/AutoPlay/Live/WorldChange.h"

namespace app::live {

AutoPlayer::Behaviours Behaviours(const Plan& plan) {
    // Read or remembered by several behaviours: the way in at the house door, and the lava.
    auto door = std::make_shared<HouseDoor>();
    // One watch serves the field run, the lava dodge and the speed shop, so its once-a-frame
    // readings are made once for all three. A watch for each would read the same lava again.
    auto lava = std::make_shared<LavaWatch>();
    auto field = std::make_unique<FieldRun>(door, lava);
    auto chores = std::make_unique<HouseChores>(door);
    // This has to stand before the moves further down: once field and chores are moved into the
    // list, both pointers here are null and can't be dereferenced.
    auto lavaDodge = std::make_unique<LavaDodge>(lava, *field, *chores);

    AutoPlayer::Behaviours list;
    list.push_back(std::make_unique<ReviveOffer>());
    if (plan.firstWorld.empty()) list.push_back(std::make_unique<WorldChange>(plan.changeWorldAfter));
    list.push_back(std::make_unique<ModeMenu>(plan.firstWorld));
    list.push_back(std::make_unique<MoreSlotsOffer>());
    list.push_back(std::make_unique<BonusMoney>());
    list.push_back(std::make_unique<GiftOffer>());
    list.push_back(std::make_unique<BoosterButtons>());
    list.push_back(std::make_unique<RebirthClaim>());
    list.push_back(std::make_unique<ShopVisits>());
    list.push_back(std::make_unique<SpeedShop>(lava));
    list.push_back(std::move(lavaDodge));
    list.push_back(std::make_unique<DisasterDodge>());
    list.push_back(std::make_unique<UpgradeWindows>());
    list.push_back(std::make_unique<PetShop>());
    list.push_back(std::make_unique<WorldButtons>(door));
    // Only the pointers move. The chores and the field run keep their addresses, so what the lava
    // dodge was given still refers to the very objects in the list.
    list.push_back(std::move(chores));
    list.push_back(std::move(field));
    list.push_back(std::make_unique<Wander>());
    return list;
}

}  // namespace app::live
