#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"

namespace publisher {

// Starts the attribution SDK once the ad SDK has initialised and reports the revenue of every paid ad
// impression, also as a revenue event when a revenue event token is set. The tokens are deployment values
// taken from the services settings when left empty; they are never logged or shown.
class AdjustLogger : public engine::Component {
public:
    std::string adjustAppToken;
    std::string revenueEventToken;

    bool IsAttributionStarted() const { return started; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnAdsInitialized();
    void OnRevenuePaid(const engine::AdInfo& info);
    static std::string NewGuid();

    bool started = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace publisher
