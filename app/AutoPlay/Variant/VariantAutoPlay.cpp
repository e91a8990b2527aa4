/*
 * Builds a new list on each call, every behaviour in it a fresh object the list owns, so no
 * progress carries over from an earlier list. The order of the push_back calls is the priority, so
 * moving a line changes which behaviour gets the player first.
 */
#include "app/AutoPlay/Variant/VariantAutoPlay.h"

#include <memory>

#include "app/AutoPlay/OfferAnswer.h"
#include "app/AutoPlay/Variant/BoosterPickup.h"
#include "app/AutoPlay/Variant/BotDefence.h"
#include "app/AutoPlay/Variant/ClickHint.h"
#include "app/AutoPlay/Variant/ConveyorBuy.h"
#include "app/AutoPlay/Variant/HouseErrands.h"
#include "app/AutoPlay/Variant/InformationPopup.h"
#include "app/AutoPlay/Variant/LoadingScreens.h"
#include "app/AutoPlay/Variant/RoadWalk.h"
#include "app/AutoPlay/Variant/SkinShopping.h"
#include "variant/Scripts/GUI/GiftGUI_Qv.h"

namespace app::variant {

AutoPlayer::Behaviours Behaviours() {
    AutoPlayer::Behaviours list;
    list.push_back(std::make_unique<LoadingScreens>());
    list.push_back(std::make_unique<InformationPopup>());
    list.push_back(std::make_unique<ClickHint>());
    list.push_back(std::make_unique<OfferAnswer<::variant::GiftGUI_Qv>>());
    // A buy under way goes first: a thief that comes meanwhile may get away.
    list.push_back(std::make_unique<ConveyorBuy>());
    list.push_back(std::make_unique<BotDefence>());
    list.push_back(std::make_unique<HouseErrands>());
    list.push_back(std::make_unique<SkinShopping>());
    list.push_back(std::make_unique<BoosterPickup>());
    // Last, because the road is for when nothing else wants the player; higher up it could keep
    // the entries below it waiting.
    list.push_back(std::make_unique<RoadWalk>());
    return list;
}

}  // namespace app::variant
