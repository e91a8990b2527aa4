#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Prefab.h"
#include "foundation/Packages/Extension/Audio/AudioItem.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"

namespace varianttest {

// The character stands on its own layer, which none of its casts look at; ladders have theirs.
constexpr int kCharacterLayer = 8;
constexpr int kLadderLayer = 9;
constexpr int kWorldMask = ~(1 << kCharacterLayer | 1 << kLadderLayer);

inline engine::GameObject& MakeBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                   bool trigger = false) {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetPosition(center);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.isTrigger = trigger;
    return go;
}

// A 40 x 40 floor whose top is at y = 0.
inline engine::GameObject& MakeFloor() { return MakeBox("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}); }

// Stands in for the player: moves, then checks, every frame, and leaves a ledge climb alone, as the
// player's update does.
class MoverDriver : public engine::Component {
public:
    engine::Ref<SCharacter::SimpleCharacterController_Qv> mover;
    float velocityBeforeCheck = 0.f;  // Velocity().y after this frame's move, before its check

protected:
    void Update() override {
        if (!mover || mover->IsClimbing) return;
        mover->UpdateMovement();
        velocityBeforeCheck = mover->Velocity().y;
        mover->Check();
    }
};

// Gravity 20 down to -30; the ground cast reaches 0.2 under the feet, the ladder ray 0.3 past the capsule
// from knee height; ledges are probed 2 up, 0.3 ahead of the capsule, 0.3 to each side.
inline std::shared_ptr<SCharacter::SCharacterControllerConfig_Qv> TestConfig() {
    auto config = std::make_shared<SCharacter::SCharacterControllerConfig_Qv>();
    config->CanClimbLadder = true;
    config->Gravity = 20.f;
    config->MinFallVelocity = -30.f;
    config->EdgeFallFactor = 10.f;
    config->NoSlipDistance = 0.2f;
    config->ClimbLadderUpSpeed = 4.f;
    config->GroundCast.Layer = kWorldMask;
    config->GroundCast.Distance = 0.2f;
    config->GroundCast.Direction = engine::Vector3::down;
    config->LadderCast.Layer = 1 << kLadderLayer;
    config->LadderCast.Distance = 0.3f;
    config->LadderCast.StartOffset = {0.f, 0.5f, 0.f};
    config->LadderCast.Direction = engine::Vector3::forward;
    auto& climb = config->ClimbConfig;
    climb.Layer = kWorldMask;
    climb.RaycastDistance = 1.5f;
    climb.RaycastRadius = 0.2f;
    climb.HandDistance = 0.3f;
    climb.BeginOffset = {0.f, 1.f, 0.5f};
    climb.TargetOffset = 0.3f;
    climb.TimeDo = 0.5f;
    return config;
}

struct Mover {
    engine::GameObject* object = nullptr;
    engine::CharacterController* capsule = nullptr;
    SCharacter::SimpleCharacterController_Qv* mover = nullptr;
    MoverDriver* driver = nullptr;
    engine::Transform* graphic = nullptr;

    engine::Vector3 feet() const { return object->transform().position(); }
};

// A capsule 2 high and 0.5 in radius with its feet at `feet`, its body facing +z, driven every frame.
inline Mover MakeMover(
    engine::Vector3 feet,
    std::shared_ptr<const SCharacter::SCharacterControllerConfig_Qv> config = TestConfig()) {
    auto& go = engine::GameObject::Create("Player");
    go.SetLayer(kCharacterLayer);
    go.transform().SetPosition(feet);
    Mover m;
    m.object = &go;
    m.capsule = &go.AddComponent<engine::CharacterController>();
    m.capsule->center = {0.f, 1.f, 0.f};
    auto& graphic = engine::GameObject::Create("Graphic");
    graphic.transform().SetParent(go.transform(), false);
    m.graphic = &graphic.transform();
    m.mover = &go.AddComponent<SCharacter::SimpleCharacterController_Qv>();
    m.mover->configs = std::move(config);
    m.mover->graphic = graphic.transform();
    m.driver = &go.AddComponent<MoverDriver>();
    m.driver->mover = m.mover;
    return m;
}

// A fixture with a sound manager whose effect items are children of its object, so a test sees what
// plays; on the engine fixture or one built on it.
template <typename Base>
class WithAudio : public Base {
protected:
    WithAudio() {
        HjExtension::Audio::HjAudioSettings::ResetDefaults();
        engine::Prefab::Register("Tests/Variant/AudioItem", [](engine::GameObject& root) {
            root.AddComponent<engine::AudioSource>();
            root.AddComponent<HjExtension::Audio::AudioItem>();
        });
        audio = &engine::GameObject::Create("AudioManager").AddComponent<HjExtension::Audio::AudioManager>();
        audio->mainMixer =
            engine::AudioMixer::Create("Main", {"Master", "BgMusic", "Sfx"},
                                       {{"MasterVolume", 0.f}, {"BgMusicVolume", 0.f}, {"SfxVolume", 0.f}});
        audio->audioItemTemplate = engine::Prefab::Find("Tests/Variant/AudioItem");
        this->StepFrame();
    }
    ~WithAudio() override { HjExtension::Audio::HjAudioSettings::ResetDefaults(); }

    // Sound items now playing `clip`.
    int Playing(const engine::AudioClipPtr& clip) const {
        int n = 0;
        for (const auto* child : audio->transform().Children()) {
            const auto* source = child->gameObject().GetComponent<engine::AudioSource>();
            n += source && source->clip == clip && source->isPlaying() ? 1 : 0;
        }
        return n;
    }
    static engine::AudioClipPtr Clip(const char* name) { return engine::AudioClip::Create(name, 1.f); }

    HjExtension::Audio::AudioManager* audio = nullptr;
};
using AudioTest = WithAudio<testsupport::EngineTest>;

}  // namespace varianttest
