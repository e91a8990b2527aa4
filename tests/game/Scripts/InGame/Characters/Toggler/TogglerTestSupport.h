#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "foundation/Packages/Extension/Audio/AudioItem.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"
#include "support/EngineTest.h"

namespace togglertest {

// A toggler that reports only when the test says, to stand for members that finish late.
class ManualToggler : public game::BaseToggler_Qv {
public:
    std::vector<Finish> pending;
    int state = -1;  // -1 never set, 0 closed, 1 open

    void SetState(bool isOpen) override { state = isOpen ? 1 : 0; }
    void Open(Finish finish) override {
        state = 1;
        pending.push_back(std::move(finish));
    }
    void Close(Finish finish) override {
        state = 0;
        pending.push_back(std::move(finish));
    }
    void Report(size_t call = 0) {
        if (pending.at(call)) pending.at(call)();
    }
};

// A stepped engine with the audio manager, so the sounds the togglers play can be counted.
class TogglerTest : public testsupport::EngineTest {
protected:
    TogglerTest() {
        HjExtension::Audio::HjAudioSettings::ResetDefaults();
        engine::Prefab::Register("Tests/Toggler/AudioItem", [](engine::GameObject& root) {
            root.AddComponent<engine::AudioSource>();
            root.AddComponent<HjExtension::Audio::AudioItem>();
        });
        audio = &engine::GameObject::Create("AudioManager").AddComponent<HjExtension::Audio::AudioManager>();
        audio->mainMixer =
            engine::AudioMixer::Create("Main", {"Master", "BgMusic", "Sfx"},
                                       {{"MasterVolume", 0.f}, {"BgMusicVolume", 0.f}, {"SfxVolume", 0.f}});
        audio->audioItemTemplate = engine::Prefab::Find("Tests/Toggler/AudioItem");
        StepFrame();  // the manager's Start
    }
    ~TogglerTest() override { HjExtension::Audio::HjAudioSettings::ResetDefaults(); }

    // Sound items of the manager now playing `clip`.
    int Playing(const engine::AudioClipPtr& clip) const {
        int n = 0;
        for (const auto* child : audio->transform().Children()) {
            const auto* source = child->gameObject().GetComponent<engine::AudioSource>();
            n += source && source->clip == clip && source->isPlaying() ? 1 : 0;
        }
        return n;
    }
    template <typename T>
    T& Make(const char* name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }

    HjExtension::Audio::AudioManager* audio = nullptr;
};

}  // namespace togglertest
