#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace variant {

// Shows its objects only outside the remote review mode, from its start and again after every remote
// fetch. Before the first fetch a fresh install is in review mode, so they start hidden.
class ObjectReview_Qv : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> reviewObj;

    void Review();

protected:
    void Start() override;

private:
    engine::Subscription onFetch;
};

}  // namespace variant
