#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/audio/AudioClip.h"
#include "foundation/Scripts/Animations/SpinningAnim.h"
#include "variant/Scripts/InGame/Map/Coin_Qv.h"
#include "variant/Scripts/InGame/Map/JumpObject_Qv.h"

namespace content {
namespace {

constexpr engine::Color kGold{1.f, 0.8f, 0.15f, 1.f};
constexpr float kSpinTime = 2.f;  // seconds a turn

void BuildMapCoin(engine::GameObject& root) {
    auto& coin = root.AddComponent<variant::Coin_Qv>();
    // A jump that clears a character's head and lands within a second from a few metres off.
    auto& jumper = root.AddComponent<variant::JumpObject_Qv>();
    jumper.collectSound = engine::AudioClip::Create("coin_land", 0.4f);
    jumper.startSpeed = 4.f;
    jumper.maxSpeed = 16.f;
    jumper.acceleration = 12.f;
    jumper.jumpForce = 9.f;
    jumper.gravity = 25.f;
    coin.Jumper = jumper;

    // The spin turns the face alone, so the pool's placing of the root stays the coin's pose.
    engine::GameObject& face = CreateChild(root, "Face");
    AddLook(face, Primitive::Box, {0.7f, 0.7f, 0.12f}, kGold);
    auto& spin = face.AddComponent<HjExtension::Animation::SpinningAnim>();
    spin.spinY = true;
    spin.timeDo = kSpinTime;
    spin.startInEnable = true;  // again at every spawn from the pool
}

}  // namespace

void RegisterVariantCoinPrefab() { RegisterPrefab(kVariantCoinPrefab, BuildMapCoin); }

}  // namespace content
