/*
 * Builds the variant's character, player, weapon and ride templates from the registered content
 * and checks that their parts are wired and can be drawn. Skins and rides are put on a
 * CharacterGraphic_Qv, whose current Model holds the mounts that vehicle pieces hang on. Other
 * tests instantiate whole templates and compare their references with the components found on the
 * same object. The movement and weapon tests go further and run the template against real
 * colliders.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/Builders/Look.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterWeapon_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerEffector_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

namespace {

using engine::Prefab;
using engine::Vector3;

// The least that satisfies the abstract interactable: both overrides do nothing, because the
// weapon test only asks which objects are found.
class Barrel : public variant::InteractableObject_Qv {
public:
    void BeInteract(variant::Player_Qv&) override {}
    void Init(bool) override {}
};

// The real templates of the variant's characters, rides and weapon.
class VariantCharacters : public testsupport::EngineTest {
protected:
    VariantCharacters() { content::RegisterAll(); }
    // One renderer with a material whose look size has a positive x is enough. Inactive children
    // are searched too, so a part that starts hidden, such as the shield, can still pass.
    static bool Drawable(const engine::Component& c) {
        for (const auto* renderer : c.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const auto& material = renderer->sharedMaterial();
            if (material && material->GetVector(content::kLookSize).x > 0.f) return true;
        }
        return false;
    }
    // Makes a ride without a shop asset. Type and Slot are passed separately because they need not
    // match, as the hover bike below shows.
    static std::shared_ptr<variant::VehicleData_Qv> Ride(const char* piece, variant::VehicleType type,
                                                         variant::VehicleSlot slot) {
        auto ride = std::make_shared<variant::VehicleData_Qv>();
        ride->Type = type;
        ride->Slot = slot;
        ride->Model = Prefab::Find(piece);
        return ride;
    }
};

TEST_F(VariantCharacters, EverySkinIsADrawableBodyWithItsMountsAndEveryRigParameter) {
    auto& graphic = engine::GameObject::Create("Hero").AddComponent<variant::CharacterGraphic_Qv>();
    const auto skins = engine::Resources::Load<variant::ListShopData_Qv>("Datas/000_Lists/Skins");
    ASSERT_TRUE(skins);
    ASSERT_FALSE(skins->Datas.empty());
    // Opened before the loop, so it gathers the errors of every model change and is checked once
    // at the end.
    testsupport::LogCapture log;
    for (const auto& item : skins->Datas) {
        SCOPED_TRACE(item->ID);
        const auto* skin = dynamic_cast<const variant::SkinData_Qv*>(item.get());
        ASSERT_NE(skin, nullptr);
        // The same graphic wears all skins in turn, so this also covers replacing one body with
        // the next. Model has to be read again after each change.
        graphic.ChangeModel(*skin);
        ASSERT_TRUE(graphic.Model);
        const variant::CharacterModel_Qv& model = *graphic.Model;
        EXPECT_TRUE(Drawable(model));
        // These counts decide how many pieces a ride gets: two for a jetpack, one for a hover
        // bike.
        EXPECT_EQ(model.jetpackSlots.size(), 2u);
        EXPECT_EQ(model.footSlots.size(), 2u);
        EXPECT_EQ(model.hoverBikeSlots.size(), 1u);
        EXPECT_TRUE(model.StealSlot && model.HandSlot && model.lodGroup);
        ASSERT_TRUE(model.animator && model.animator->animator);
        std::set<std::string> names;
        // Names are gathered from the controller itself, so a parameter missing from a skin's rig
        // is reported by name along with the skin's ID from the trace.
        for (const auto& p : model.animator->animator->runtimeAnimatorController()->parameters)
            names.insert(p.name);
        for (const char* name : {"MoveSpeed", "State", "DieType", "ChangeState", "LandingType", "Landing",
                                 "Jump", "Climb", "Action", "ActionType", "VehicleType", "CarryType"})
            EXPECT_TRUE(names.count(name)) << name;
    }
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(VariantCharacters, TheRidesPiecesSitOnTheirMountsOfEveryBody) {
    auto& graphic = engine::GameObject::Create("Hero").AddComponent<variant::CharacterGraphic_Qv>();
    // A body must be on before SetVehicle, since the pieces hang on slots that belong to the body.
    graphic.ChangeModel(Prefab::Find(content::kVariantFirstBodyPrefab));
    graphic.SetVehicle(
        Ride(content::kVariantJetpackPrefab, variant::VehicleType::Jetpack, variant::VehicleSlot::Jetpack));
    // One piece for each of the body's two jetpack slots.
    ASSERT_EQ(graphic.Model->vehicleModels.size(), 2u);
    for (const auto& piece : graphic.Model->vehicleModels) EXPECT_TRUE(Drawable(*piece));
    // Changing the body must carry the ride over: SetVehicle is not called again, yet the new body
    // has both pieces.
    graphic.ChangeModel(Prefab::Find("Prefabs/Variant/Characters/Diver"));
    EXPECT_EQ(graphic.Model->vehicleModels.size(), 2u);
    // Type Foot is paired with slot HoverBike here. A body has two foot slots but one hover bike
    // slot, so a single piece shows that Slot picks the mount, and that the two jetpack pieces are
    // gone.
    graphic.SetVehicle(
        Ride(content::kVariantHoverBikePrefab, variant::VehicleType::Foot, variant::VehicleSlot::HoverBike));
    ASSERT_EQ(graphic.Model->vehicleModels.size(), 1u);
    EXPECT_TRUE(Drawable(*graphic.Model->vehicleModels[0]));
}

// Moved as the player will move it: a fall, then standing on the floor.
TEST_F(VariantCharacters, TheCharacterWearsTheFirstSkinAndStandsOnTheGround) {
    auto& floor = engine::GameObject::Create("Floor");
    // The box is 1 high and centered at -0.5, which puts its top exactly at y = 0, the height the
    // character must come to rest at.
    floor.transform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({20.f, 1.f, 20.f});
    // Starts 2 above the floor, so there is a real fall before the landing.
    engine::GameObject* go = engine::Instantiate(Prefab::Find(content::kVariantCharacterPrefab),
                                                 {0.f, 2.f, 0.f}, engine::Quaternion::identity);
    ASSERT_NE(go, nullptr);
    auto* mover = go->GetComponent<SCharacter::SimpleCharacterController_Qv>();
    auto* triggers = go->GetComponent<variant::PlayerTriggerManager_Qv>();
    auto* graphic = go->GetComponentInChildren<variant::CharacterGraphic_Qv>();
    ASSERT_TRUE(mover && triggers && graphic);
    EXPECT_TRUE(mover->controller);
    // The mover turns the very transform that carries the model; a reference to any other object
    // would leave the visible body behind.
    EXPECT_EQ(mover->graphic.get(), &graphic->transform());
    EXPECT_EQ(triggers->controller.get(), go->GetComponent<engine::CharacterController>());
    ASSERT_TRUE(graphic->Model);
    EXPECT_TRUE(Drawable(*graphic->Model));
    EXPECT_TRUE(go->CompareTag("Player"));
    // Cleared by hand, so the true expected at the end must come from the movement steps and not
    // from a starting value.
    mover->isGrounded = false;
    // Nothing else is relied on to drive the mover, so the loop moves first, then looks for ground
    // at the new position, then lets the frame pass. 120 rounds leave ample time for a fall of 2.
    for (int i = 0; i < 120; ++i) {
        mover->UpdateMovement();
        mover->Check();
        StepFrame();
    }
    EXPECT_TRUE(mover->isGrounded);
    // Near 0 means standing on the floor's top: neither sunk into the box nor hovering above it.
    EXPECT_NEAR(go->transform().position().y, 0.f, 0.1f);
}

TEST_F(VariantCharacters, ThePlayerWiresItsRigPivotCarrySlotShieldAndEffects) {
    engine::GameObject* go = engine::Instantiate(Prefab::Find(content::kVariantPlayerPrefab));
    ASSERT_NE(go, nullptr);
    auto* player = go->GetComponent<variant::Player_Qv>();
    ASSERT_NE(player, nullptr);
    // Accessors and references are compared by address with the components on this instance, so a
    // link to the template or to another copy would fail.
    EXPECT_EQ(player->Graphic(), go->GetComponentInChildren<variant::CharacterGraphic_Qv>());
    EXPECT_EQ(player->Mover(), go->GetComponent<SCharacter::SimpleCharacterController_Qv>());
    EXPECT_EQ(go->GetComponent<variant::PlayerTriggerManager_Qv>()->player.get(), player);
    ASSERT_TRUE(player->Rotator_Qv() && player->Rotator_Qv()->followPoint);
    EXPECT_GT(player->Rotator_Qv()->followPoint->position().y, 1.f) << "the camera looks from over his head";
    ASSERT_TRUE(player->workerCollector);
    // The collector must hold the slot of the body now worn. Slots belong to the body, so the
    // address is compared rather than a position.
    EXPECT_EQ(&player->workerCollector->Slot(), player->Graphic()->Model->StealSlot.get())
        << "the first body's carry slot";
    ASSERT_TRUE(player->shield);
    // Drawable takes a component, and the shield is a game object, so its transform is handed over
    // instead.
    EXPECT_TRUE(Drawable(*player->shield->GetComponent<engine::Transform>()));
    EXPECT_TRUE(player->attackParticle);
    EXPECT_GT(player->configs->JumpForce, 0.f);
    EXPECT_GT(player->configs->CarrySpeedPercent, 0.f) << "a carrying player can still walk";
    // The thresholds are ordered like signed falling speeds, where a harder landing is the lower
    // number.
    EXPECT_LT(player->configs->HardLandingVelocity, player->configs->NormalLandingVelocity);
    // The shield's state is read only after a frame has passed, once start-up code has had its
    // chance to switch it off.
    StepFrame();
    EXPECT_FALSE(player->shield->activeSelf()) << "off until a booster puts it on";
    auto* effector = go->GetComponent<variant::PlayerEffector_Qv>();
    ASSERT_NE(effector, nullptr);
    EXPECT_TRUE(effector->movingParticle && effector->speedParticle && effector->landParticle &&
                effector->teleParticle);
    EXPECT_EQ(effector->player.get(), player);
}

TEST_F(VariantCharacters, TheWeaponBoxReachesAheadWithItsEffectsOff) {
    engine::GameObject* go = engine::Instantiate(Prefab::Find(content::kVariantWeaponBoxPrefab));
    ASSERT_NE(go, nullptr);
    auto* weapon = go->GetComponent<variant::CharacterWeapon_Qv>();
    ASSERT_TRUE(weapon && weapon->box && weapon->effect);
    // The effect must exist but stay silent until an attack; an emitting template would show it as
    // soon as the weapon appears.
    EXPECT_FALSE(weapon->effect->isEmitting);
    auto& ahead = engine::GameObject::Create("Ahead");
    // With a depth of 0.3 this box spans z from 1.05 to 1.35, so the weapon's box has to reach
    // past 1.05 to touch it.
    ahead.transform().SetPosition({0.f, 0.f, 1.2f});
    ahead.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    auto& barrel = ahead.AddComponent<Barrel>();
    auto& behind = engine::GameObject::Create("Behind");
    // The mirror image, from -1.35 to -1.05: a box centered on the character and long enough to
    // reach the front barrel would catch this one too.
    behind.transform().SetPosition({0.f, 0.f, -1.2f});
    behind.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    behind.AddComponent<Barrel>();
    // Comparing the whole list rules out the barrel behind and also a barrel reported twice.
    EXPECT_EQ(weapon->OverlapseAttack(), (std::vector<variant::InteractableObject_Qv*>{&barrel}));
}

}  // namespace
