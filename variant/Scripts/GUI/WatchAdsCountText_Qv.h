#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace variant {

// The shared watched-videos count against the price of a house unlock ("2/3").
class WatchAdsCountText_Qv : public engine::Component {
public:
    engine::Ref<engine::TextMesh> countText;

    void UpdateText(int count);
    static std::string CountText(int count, int total);

protected:
    void Start() override;

private:
    engine::Subscription onUpdateWatchCount;
};

}  // namespace variant
