#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputService.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace bench {

// A full lava world reached as the game reaches it: booted, the mode menu's lava card played, the bot
// houses and the field filled, twenty seconds of play. Then each Frame() walks the player in a circle.
class LavaPlay {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit LavaPlay(engine::Runtime& runtime)
        : runtime(runtime), input(runtime.Service<engine::InputService>()) {}

    // An empty string once in play; else what went wrong.
    std::string Reach() {
        content::RegisterAll();
        runtime.Boot(content::kBootScene);
        for (int i = 0; i < 60 * 30 && !MenuShowing(); ++i) runtime.Step(kFrame);
        runtime.Step(kFrame);
        PlayLava();
        for (int i = 0; i < 60 * 30 && !game::GameplayManagerBrk_Qv::Initialized(); ++i) runtime.Step(kFrame);
        for (int i = 0; i < 60 * 20; ++i) runtime.Step(kFrame);
        if (!game::PlayerBrk_Qv::Ins() || MenuShowing()) return "the game did not reach play";
        return {};
    }

    void Frame() {
        angle += 0.01f;
        input.SetActionValue("Move", {std::cos(angle), std::sin(angle)});
        runtime.Step(kFrame);
    }

private:
    static bool MenuShowing() {
        const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        return menu && menu->gameObject().activeInHierarchy();
    }
    static void PlayLava() {
        auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        if (!menu || !menu->listItem) return;
        for (const auto& card : menu->listItem->usingItems) {
            if (card && card->HoldingData()->ID == "lava" && card->playButton)
                card->playButton->onClick.Invoke();
        }
    }

    engine::Runtime& runtime;
    engine::InputService& input;
    float angle = 0.f;
};

}  // namespace bench
