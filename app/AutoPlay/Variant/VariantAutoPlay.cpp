#include "app/AutoPlay/Variant/VariantAutoPlay.h"

#include <memory>

#include "app/AutoPlay/Variant/ClickHint.h"
#include "app/AutoPlay/Variant/ConveyorBuy.h"
#include "app/AutoPlay/Variant/HouseErrands.h"
#include "app/AutoPlay/Variant/InformationPopup.h"
#include "app/AutoPlay/Variant/LoadingScreens.h"
#include "app/AutoPlay/Variant/RoadWalk.h"

namespace app::variant {

AutoPlayer::Behaviours Behaviours() {
    AutoPlayer::Behaviours list;
    list.push_back(std::make_unique<LoadingScreens>());
    list.push_back(std::make_unique<InformationPopup>());
    list.push_back(std::make_unique<ClickHint>());
    list.push_back(std::make_unique<ConveyorBuy>());
    list.push_back(std::make_unique<HouseErrands>());
    list.push_back(std::make_unique<RoadWalk>());
    return list;
}

}  // namespace app::variant
