#include "app/AutoPlay/Variant/VariantAutoPlay.h"

#include <memory>

#include "app/AutoPlay/Variant/InformationPopup.h"
#include "app/AutoPlay/Variant/LoadingScreens.h"

namespace app::variant {

AutoPlayer::Behaviours Behaviours() {
    AutoPlayer::Behaviours list;
    list.push_back(std::make_unique<LoadingScreens>());
    list.push_back(std::make_unique<InformationPopup>());
    return list;
}

}  // namespace app::variant
