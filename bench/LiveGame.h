#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "ScratchFolder.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"

namespace bench {

// The live game as the benchmarks of a whole world run it: booted from the boot scene on a store and
// service folder of its own, with the log silenced, stepped at 60 frames a second. PlayLava walks it
// through the loading screen and the mode menu into the lava world, as a player taps its card.
class LiveGame {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit LiveGame(std::string_view name) : scratch(name) {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::ServiceSettings services;
        services.saveDir = scratch.path();
        engine::ServiceSettings::Install(std::move(services));
        engine::PlayerPrefs::Open(scratch.path() / "prefs.db");
        runtime = std::make_unique<engine::Runtime>();
        input = &runtime->Service<engine::InputService>();
        content::RegisterAll();
        runtime->Boot(content::kBootScene);
    }
    ~LiveGame() {
        runtime.reset();
        engine::PlayerPrefs::Close();
        engine::Debug::SetSink({});
    }
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
    }
    // Steps until `done` holds, for at most `seconds` of frames.
    void StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(60.f * seconds) && !done(); ++i) runtime->Step(kFrame);
    }

    static bool MenuShowing() {
        const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        return menu && menu->gameObject().activeInHierarchy();
    }
    // The world loads behind the loading screen and play opens the mode menu; its cards bind their buttons
    // when they start, a frame later.
    void PlayLava() {
        StepUntil(MenuShowing, 30.f);
        Step();
        auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        if (!menu || !menu->listItem) return;
        for (const auto& card : menu->listItem->usingItems) {
            if (card && card->HoldingData()->ID == "lava" && card->playButton)
                card->playButton->onClick.Invoke();
        }
    }

    // One frame with the player walking a slow circle, so the world around him keeps changing.
    void WalkFrame() {
        angle += 0.01f;
        input->SetActionValue("Move", {std::cos(angle), std::sin(angle)});
        Step();
    }

    engine::InputService& Input() { return *input; }

private:
    ScratchFolder scratch;
    std::unique_ptr<engine::Runtime> runtime;
    engine::InputService* input = nullptr;
    float angle = 0.f;
};

}  // namespace bench
