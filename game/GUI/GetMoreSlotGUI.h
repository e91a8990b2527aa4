#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// Sells the player's house its next slot for a rewarded video when he comes home with a worker and
// every open slot is taken.
class GetMoreSlotGUI : public publisher::ShowMrecGUI {
public:
    engine::Ref<engine::Button> getButton;

    std::string Location() const override { return "more_slot"; }
    // Replaces the stored callback; it runs after a paid unlock.
    void SetCallback(std::function<void()> value) { callback = std::move(value); }
    void Open() override;
    void ClickGet();
    // Closes after an interstitial chance, forgetting the callback.
    void Close() override;

protected:
    void Start() override;

private:
    std::function<void()> callback;
    bool videoPlaying = false;
    bool sold = false;  // since the last opening
};

}  // namespace game
