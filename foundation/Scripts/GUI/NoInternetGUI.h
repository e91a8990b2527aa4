#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"

namespace foundation {

// Shows a no-connection notice while a repeated probe of a public page (engine::WebHosts) fails to
// connect. Probing starts after 5.5 s of game time and halts while the game is paused.
class NoInternetGUI : public engine::Component {
public:
    static constexpr float kFirstProbeTime = 5.5f;

    engine::Ref<engine::GameObject> popup;
    float timeDelay = 1.f;
    bool isRequesting = false;

protected:
    void Start() override;
    void Update() override;
    // Deactivation ends the probe routine; forgetting the probe here lets the next one start once the
    // notice is enabled again.
    void OnDisable() override;

private:
    engine::Routine IERequest();

    engine::Coroutine probe;
    engine::HttpRequestPtr request;
    bool warnedNoAddress = false;
};

}  // namespace foundation
