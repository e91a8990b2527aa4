/*
 * Builds a playable test scene for the character template: a level with one sample of each kind of
 * ground, zone or force, a camera on a pivot, and a character carrying the template's abilities.
 * The level comes first, then the camera, then the character, because the last step ties character
 * and camera together. BuildTemplateDemoCharacter stands apart from the scene and needs no camera,
 * so it can be called on its own. Layers link level and character: the ladder is found by its
 * layer, and the world mask leaves out the character's own.
 */
#include "content/Scenes/CharacterTemplateDemo.h"

#include <memory>
#include <string>

#include "character_template/Demo/Scripts/Player/DemoAnimatorControllerQx.h"
#include "character_template/Demo/Scripts/Player/DemoCharacterAnimatorQx.h"
#include "character_template/Demo/Scripts/Player/DemoGraphicRotatorQx.h"
#include "character_template/Scripts/2DZone/EnterZone2DTriggerQx.h"
#include "character_template/Scripts/2DZone/ExitZone2DTriggerQx.h"
#include "character_template/Scripts/2DZone/LockView2D.h"
#include "character_template/Scripts/2DZone/MovingZonePQx.h"
#include "character_template/Scripts/2DZone/Zone2DQx.h"
#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/Camera/CharacterRotatorQx.h"
#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterClimbLadderQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterClimbQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterFlyQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterForceQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterGlideQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove2DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveForce.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveLadderQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"
#include "character_template/Scripts/EnvironmentForce/ForceDirectionAreaQx.h"
#include "character_template/Scripts/EnvironmentForce/ForceGroundQx.h"
#include "character_template/Scripts/EnvironmentForce/ForcePathAreaQx.h"
#include "character_template/Scripts/Ground/Spring.h"
#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"
#include "content/Registry.h"
#include "content/Scenes/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"

namespace content {

using namespace engine;
using namespace SimpleCharacter;

namespace {

// Each bit but the character's own layer, so the casts that use it do not hit the character's
// capsule. If that layer were 3, 1 << 3 is 8 and ~8 clears just that bit.
constexpr int kWorldMask = ~(1 << kTemplateCharacterLayer);

// Makes a collider with no visible look. The size goes to the collider and not to the transform's
// scale, so children such as the ride volume are not stretched by it.
GameObject& Box(const std::string& name, Vector3 center, Vector3 size, bool trigger = false) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(center);
    auto& box = go.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.isTrigger = trigger;
    return go;
}

// The false keeps the child's local values when it is parented, and the position is then set
// relative to the parent.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 localPosition = {}) {
    auto& go = GameObject::Create(name);
    go.transform().SetParent(parent.transform(), false);
    go.transform().SetLocalPosition(localPosition);
    return go;
}

// Declares the parameters by name and type, plus a single state. There are no transitions, so
// setting a parameter does not change the state.
std::shared_ptr<const AnimatorController> DemoAnimatorGraph() {
    auto graph = std::make_shared<AnimatorController>();
    graph->SetName("DemoCharacter");
    for (const char* name : {"MoveX", "MoveY"})
        graph->AddParameter(name, AnimatorControllerParameterType::Float);
    for (const char* name : {"State", "LandingType"})
        graph->AddParameter(name, AnimatorControllerParameterType::Int);
    for (const char* name : {"ChangeState", "Jump", "Climb", "Landing"})
        graph->AddParameter(name, AnimatorControllerParameterType::Trigger);
    graph->AddState("Locomotion", 1.f, true);
    return graph;
}

void BuildLevel() {
    // Centred half its height below zero, so the walking surface is at y = 0.
    Box("Ground", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f});
    Box("Ledge", {6.f, 0.9f, 6.f}, {4.f, 1.8f, 1.f});  // climbable by jumping at it

    Box("LadderPlatform", {-6.f, 1.5f, 8.f}, {6.f, 3.f, 4.f});
    // The platform's face is at z = 8 - 2 = 6 and the ladder fills 5.9 to 6.0, so it lies against
    // that face and reaches the same top at 3. LadderCheckQx looks for this layer; without it the
    // box would be a plain wall.
    Box("Ladder", {-6.f, 1.5f, 5.95f}, {1.f, 3.f, 0.1f}).SetLayer(kTemplateLadderLayer);

    Box("SpringPad", {0.f, 0.1f, -6.f}, {3.f, 0.2f, 3.f}).AddComponent<Spring>().force = 12.f;

    // A trigger, so the character walks into the area instead of being stopped by it; the stream
    // below is one as well.
    auto& wind = Box("WindArea", {12.f, 1.f, 0.f}, {4.f, 2.f, 4.f}, true);
    auto& windForce = wind.AddComponent<ForceDirectionAreaQx>();
    windForce.force = 4.f;
    auto& windDirector = Child(wind, "Director");
    // The force takes its direction from this child, so turning it a quarter turn about y changes
    // the wind without turning the box.
    windDirector.transform().SetLocalEulerAngles(0.f, 90.f, 0.f);
    windForce.director = windDirector.transform();

    auto& stream = Box("StreamArea", {12.f, 1.f, -8.f}, {4.f, 2.f, 8.f}, true);
    auto& path = stream.AddComponent<ForcePathAreaQx>();
    path.force = 3.f;
    // World coordinates that stay within the area, which covers x 10 to 14 and z -12 to -4. Moving
    // the box means moving these points as well.
    path.path = {{12.f, 0.f, -12.f}, {12.f, 0.f, -8.f}, {14.f, 0.f, -4.f}};

    // Solid, unlike the wind and stream areas: the character stands on its top at 0.1. Its own
    // transform serves as the director.
    auto& conveyor = Box("Conveyor", {-12.f, 0.05f, 0.f}, {4.f, 0.1f, 8.f});
    auto& belt = conveyor.AddComponent<ForceGroundQx>();
    belt.force = 3.f;
    belt.director = conveyor.transform();

    auto& zone = GameObject::Create("Zone2D");
    zone.transform().SetPosition({0.f, 0.f, 20.f});
    auto& zone2D = zone.AddComponent<Zone2DQx>();
    auto& look = Child(zone, "LookDir");
    look.transform().SetLocalEulerAngles(10.f, 0.f, 0.f);
    zone2D.lookDir = look.transform();
    // Covers x -8 to 8, while the exit covers 9 to 11. The gap of 1 keeps a small character from
    // touching both at once.
    Box("Zone2DEnter", {0.f, 1.f, 20.f}, {16.f, 2.f, 4.f}, true).AddComponent<EnterZone2DTriggerQx>().zone =
        zone2D;
    Box("Zone2DExit", {10.f, 1.f, 20.f}, {2.f, 2.f, 4.f}, true).AddComponent<ExitZone2DTriggerQx>();

    auto& platform = Box("MovingPlatform", {-12.f, 0.25f, -10.f}, {3.f, 0.5f, 3.f});
    // A child of the platform, so it travels along. The platform's top is at 0.5; the volume is
    // centred at 0.25 + 1 = 1.25 and 1.5 high, so it begins right at that top and ends at 2.
    auto& rideVolume = Child(platform, "RideVolume", {0.f, 1.f, 0.f});
    auto& ride = rideVolume.AddComponent<BoxCollider>();
    ride.isTrigger = true;
    ride.SetSize({3.f, 1.5f, 3.f});
    rideVolume.AddComponent<MovingZonePQx>();
    // Runs from x = -12 to -20 in 4 seconds and back again; -1 repeats it without end, and linear
    // easing keeps the speed even.
    Tweens::Move(platform.transform(), {-20.f, 0.25f, -10.f}, 4.f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void BuildCharacterTemplateDemo() {
    BuildLevel();

    auto& pivot = GameObject::Create("CameraTarget");
    auto& cameraTarget = pivot.AddComponent<TPSCameraTargetQx>();
    // Six units behind the pivot and parented to it, so turning the pivot swings the camera around
    // the followed point.
    auto& camera = Child(pivot, "Main Camera", {0.f, 0.f, -6.f});
    camera.SetTag("MainCamera");
    auto& cam = camera.AddComponent<Camera>();

    auto& character = BuildTemplateDemoCharacter({0.f, 0.f, 0.f});
    // The character is already active here, so its components woke without a camera; m_Camera has
    // to be read later than that. The lookup result is used unchecked and relies on the builder
    // having added this ability.
    character.GetComponent<CharacterMove3DQx>()->m_Camera = cam;
    // Found by name, so it has to match the child made in BuildTemplateDemoCharacter.
    cameraTarget.followPoint = character.transform().Find("FollowPoint");
    // Added here and not in the character builder because it needs this scene's camera target.
    auto& lock = character.AddComponent<LockView2D>();
    lock.move2DAbility = character.GetComponent<CharacterMove2DQx>();
    lock.cameraTarget = cameraTarget;
}

}  // namespace

// The position given is that of the feet: the capsule's centre is set one unit above the object's
// origin.
GameObject& BuildTemplateDemoCharacter(Vector3 feet) {
    auto& go = GameObject::Create("DemoCharacter");
    go.SetActive(false);  // every component wakes together, once all are in place
    go.SetLayer(kTemplateCharacterLayer);
    go.transform().SetPosition(feet);

    auto& capsule = go.AddComponent<CharacterController>();
    capsule.center = {0.f, 1.f, 0.f};
    auto& graphic = Child(go, "Graphic");
    // The graph is assigned before the demo's animator component joins the same object, so its
    // parameters are there to be driven.
    graphic.AddComponent<Animator>().SetRuntimeAnimatorController(DemoAnimatorGraph());
    auto& animator = graphic.AddComponent<Demo::DemoCharacterAnimatorQx>();
    auto& rotator = graphic.AddComponent<CharacterRotatorQx>();
    Child(go, "FollowPoint", {0.f, 1.6f, 0.f});

    auto& ladder = go.AddComponent<LadderCheckQx>();
    ladder.graphic = graphic.transform();
    // A bit mask made from the layer number, whereas SetLayer above takes the number itself;
    // passing the bare number here would select other layers.
    ladder.config.Layer = 1 << kTemplateLadderLayer;
    ladder.config.IgnoreTrigger = true;
    // Starts 0.3 above the feet and reaches 0.8, so the character has to be close to the ladder.
    ladder.config.StartOffset = {0.f, 0.3f, 0.f};
    ladder.config.Distance = 0.8f;
    go.AddComponent<CharacterForceQx>();
    go.AddComponent<CharacterFlyQx>();
    go.AddComponent<CharacterClimbLadderQx>();
    auto& jump = go.AddComponent<CharacterJumpQx>();
    go.AddComponent<CharacterGlideQx>();
    auto& climb = go.AddComponent<CharacterClimbQx>();
    climb.graphic = graphic.transform();
    climb.ClimbConfig.Layer = kWorldMask;
    go.AddComponent<CharacterMoveForce>().SetEnabled(false);  // knock-backs switch it on
    go.AddComponent<CharacterMove2DQx>();
    go.AddComponent<CharacterMoveLadderQx>();
    go.AddComponent<CharacterMove3DQx>();

    auto& motion = go.AddComponent<SimpleCharacterControllerQx>();
    // The ground check uses the world mask too, so the character cannot count itself as ground.
    motion.groundCast.Layer = kWorldMask;
    go.AddComponent<CharacterControllerTriggerQx>().layer = kWorldMask;

    // Added after the controller, ladder check, jump and climb it refers to, since those
    // references have to exist first. It ties their state to the animator on the Graphic child.
    auto& driver = go.AddComponent<Demo::DemoAnimatorControllerQx>();
    driver.animator = animator;
    driver.controller = motion;
    driver.ladderCheck = ladder;
    driver.jumpAbility = jump;
    driver.climbAbility = climb;
    // Turns the Graphic child through its rotator, using the same controller and ladder check as
    // the driver.
    auto& turner = go.AddComponent<Demo::DemoGraphicRotatorQx>();
    turner.controller = motion;
    turner.rotator = rotator;
    turner.ladderCheck = ladder;

    // The references between components are filled in by now, so wake-up code can use them.
    // Activated earlier, a component would wake as soon as it was added, with fields such as
    // graphic still unset.
    go.SetActive(true);
    return go;
}

void RegisterCharacterTemplateDemoScene() {
    RegisterScene(kCharacterTemplateDemoScene, BuildCharacterTemplateDemo);
}

}  // namespace content
