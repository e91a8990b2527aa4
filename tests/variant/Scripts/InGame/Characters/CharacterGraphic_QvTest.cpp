/*
 * Dresses a character in pooled bodies, mounts and removes a jetpack, turns the body and asks a
 * weapon what it overlaps. The graphic owns the current choice of speed, vehicle and rotation, and
 * passes speed and vehicle on to whichever body is worn, so these survive a change of skin. Bodies
 * and jetpack pieces come from templates registered under test paths and return to a pool when no
 * longer worn, which is why pointers are compared to tell reuse from a new instance. Registration
 * has to come before the templates are looked up.
 */
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Characters/CharacterWeapon_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

using namespace engine;
using namespace variant;

namespace {

// Keys under which the fixture registers its builders and the tests find them. The two bodies
// share one builder but are separate templates, so changing between them is a real change of skin.
constexpr const char* kBody = "Tests/Variant/Body";
constexpr const char* kOtherBody = "Tests/Variant/OtherBody";
constexpr const char* kJetpackPiece = "Tests/Variant/JetpackPiece";

GameObject& Child(GameObject& parent, const std::string& name) {
    auto& go = GameObject::Create(name);
    go.transform().SetParent(parent.transform(), false);
    return go;
}

// A body with two jetpack mounts and one foot mount, its animator driver on a child.
void BuildBody(GameObject& root) {
    auto& model = root.AddComponent<CharacterModel_Qv>();
    auto& driver = Child(root, "Animator");
    auto& animator = driver.AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("VehicleType", AnimatorControllerParameterType::Int);
    controller->AddParameter("State", AnimatorControllerParameterType::Int);
    controller->AddParameter("MoveSpeed", AnimatorControllerParameterType::Float);
    controller->AddParameter("ChangeState", AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle", 1.f, true);
    controller->Validate();
    // The controller is in place before the driver is added to the same object, so the driver's
    // parameters are there from its first write.
    animator.SetRuntimeAnimatorController(controller);
    model.animator = driver.AddComponent<CharacterAnimator_Qv>();
    // Two mounts on the back mean two jetpack pieces, which is where the counts of 2 in the tests
    // come from.
    model.jetpackSlots = {Child(root, "BackL").transform(), Child(root, "BackR").transform()};
    model.footSlots = {Child(root, "Feet").transform()};
    model.StealSlot = Child(root, "Steal").transform();
}

// An interactable that does nothing. It exists to be told apart from a plain collider when the
// weapon lists what it hits.
class Trinket : public InteractableObject_Qv {
public:
    void BeInteract(Player_Qv&) override {}
    void Init(bool) override {}
};

class CharacterGraphic_QvTest : public testsupport::EngineTest {
protected:
    CharacterGraphic_QvTest() {
        Prefab::Register(kBody, BuildBody);
        Prefab::Register(kOtherBody, BuildBody);
        Prefab::Register(kJetpackPiece, [](GameObject& root) { root.AddComponent<VehicleModel_Qv>(); });
        auto& go = GameObject::Create("Graphic");
        graphic = &go.AddComponent<CharacterGraphic_Qv>();
        // Bodies are hung under this child and not directly under the graphic.
        graphic->main = Child(go, "Main").transform();
        jetpack = std::make_shared<VehicleData_Qv>();
        jetpack->ID = "jetpack";
        jetpack->Type = VehicleType::Jetpack;
        jetpack->Slot = VehicleSlot::Jetpack;
        jetpack->Model = Prefab::Find(kJetpackPiece);
        // Makes mounting this vehicle raise the fly event as well as the equip event.
        jetpack->IsFly = true;
    }
    // Counts the active children of the jetpack mounts. Inactive ones are skipped, so a recycled
    // piece does not count even if it were still parented there.
    static int PiecesUnder(const CharacterModel_Qv& model) {
        int n = 0;
        for (const auto& slot : model.jetpackSlots) {
            for (const Transform* child : slot->Children()) n += child->gameObject().activeSelf() ? 1 : 0;
        }
        return n;
    }

    CharacterGraphic_Qv* graphic = nullptr;
    // Shared with the graphic once mounted, so a test can change the data afterwards and see the
    // body follow it.
    std::shared_ptr<VehicleData_Qv> jetpack;
};

TEST_F(CharacterGraphic_QvTest, AChangeOfSkinRecyclesTheOldBodyAndTakesAPooledOne) {
    std::vector<std::string> events;
    auto gone = graphic->OnDestroyOldModel.Subscribe([&] { events.push_back("old gone"); });
    auto made = graphic->OnChangeModel.Subscribe([&](CharacterModel_Qv&) { events.push_back("new"); });
    // Set while there is no body yet. The graphic has to remember the speed and give it to the
    // first body it gets.
    graphic->SetMoveSpeed(0.7f);
    graphic->ChangeModel(Prefab::Find(kBody));
    ASSERT_TRUE(graphic->Model);
    CharacterModel_Qv* first = graphic->Model.get();
    EXPECT_EQ(first->transform().parent(), graphic->main.get());
    EXPECT_EQ(first->transform().localScale(), Vector3::one);
    EXPECT_FLOAT_EQ(first->animator->targetMoveVect, 0.7f);
    // The first body replaces nothing, so no "old gone" is raised for it.
    EXPECT_EQ(events, (std::vector<std::string>{"new"}));

    graphic->ChangeModel(Prefab::Find(kOtherBody));
    // The old body is announced as gone before the new one is announced, so a listener can let go
    // of the first before it takes the second.
    EXPECT_EQ(events, (std::vector<std::string>{"new", "old gone", "new"}));
    // The old pointer may still be used here because the body is recycled and not destroyed. It
    // waits in the pool, inactive.
    EXPECT_TRUE(first->IsInPool());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_NE(graphic->Model.get(), first);
    graphic->ChangeModel(Prefab::Find(kBody));
    // Asking for the first template again yields the very same instance, not a fresh one and not
    // the other template's body.
    EXPECT_EQ(graphic->Model.get(), first);  // back from the pool
}

TEST_F(CharacterGraphic_QvTest, ASkinWithoutATemplateKeepsTheBody) {
    graphic->ChangeModel(Prefab::Find(kBody));
    CharacterModel_Qv* body = graphic->Model.get();
    testsupport::LogCapture log;
    // An empty template is refused with one error before the worn body is touched. Releasing the
    // old body first would leave the character without any.
    graphic->ChangeModel(Prefab());
    EXPECT_EQ(graphic->Model.get(), body);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CharacterGraphic_QvTest, MountingRaisesEquipThenFlyAndDismountingLands) {
    graphic->ChangeModel(Prefab::Find(kBody));
    std::vector<std::string> events;
    // Both events belong to the class and not to this graphic, so they are subscribed without an
    // instance.
    auto equip = CharacterGraphic_Qv::OnEquipVehicle.Subscribe(
        [&](const VehicleData_Qv& v) { events.push_back("equip " + v.ID); });
    auto fly =
        CharacterGraphic_Qv::OnToggleFly.Subscribe([&](bool on) { events.push_back(on ? "fly" : "land"); });
    graphic->SetVehicle(jetpack);
    EXPECT_TRUE(graphic->HasVehicle());
    EXPECT_EQ(graphic->Model->animator->vehicleType, VehicleType::Jetpack);
    EXPECT_EQ(PiecesUnder(*graphic->Model), 2);
    graphic->RemoveVehicle();
    EXPECT_FALSE(graphic->HasVehicle());
    // Foot is the type of a character without a vehicle, so dismounting writes it back to the
    // animator.
    EXPECT_EQ(graphic->Model->animator->vehicleType, VehicleType::Foot);
    EXPECT_EQ(PiecesUnder(*graphic->Model), 0);
    // Mounting switches flight off before it switches it on, so the first "land" is heard although
    // nothing was flying. The last one comes from the dismount.
    EXPECT_EQ(events, (std::vector<std::string>{"equip jetpack", "land", "fly", "land"}));
}

TEST_F(CharacterGraphic_QvTest, ANewSkinOnAJetpackWearsItAndTheOldPiecesGoBackWithTheOldBody) {
    graphic->ChangeModel(Prefab::Find(kBody));
    graphic->SetVehicle(jetpack);
    CharacterModel_Qv* old = graphic->Model.get();
    // The addresses are noted before the change, because the old body's list is emptied by it.
    std::vector<VehicleModel_Qv*> oldPieces;
    for (const auto& piece : old->vehicleModels) oldPieces.push_back(piece.get());
    ASSERT_EQ(oldPieces.size(), 2u);
    graphic->ChangeModel(Prefab::Find(kOtherBody));
    EXPECT_TRUE(old->vehicleModels.empty());
    EXPECT_EQ(PiecesUnder(*old), 0);
    EXPECT_EQ(PiecesUnder(*graphic->Model), 2);
    EXPECT_EQ(graphic->Model->animator->vehicleType, VehicleType::Jetpack);
    // The pieces went back to the pool with the old body, and the new body took them from there.
    std::vector<VehicleModel_Qv*> newPieces;
    for (const auto& piece : graphic->Model->vehicleModels) newPieces.push_back(piece.get());
    // Equal addresses in equal order show that the old body gave its pieces back before the new
    // one asked for any. In the other order the pool would have had to make two more.
    EXPECT_EQ(newPieces, oldPieces);
}

TEST_F(CharacterGraphic_QvTest, ShowingTheVehicleScalesItsMountsIn) {
    graphic->ChangeModel(Prefab::Find(kBody));
    CharacterModel_Qv& model = *graphic->Model;
    // Without a vehicle the request is dropped, flag included, so it does not take effect later
    // when one is mounted.
    model.ActiveVehicle(true);  // no vehicle: nothing
    EXPECT_FALSE(model.vehicleActive);
    graphic->SetVehicle(jetpack);
    model.ActiveVehicle(true);
    EXPECT_TRUE(model.vehicleActive);
    // The mount is shown at scale zero and grows from there, so right after the call there is
    // nothing to see yet.
    EXPECT_EQ(model.jetpackSlots[0]->localScale(), Vector3::zero);
    // Long enough for the growth to end. The scale is then compared exactly, so the animation has
    // to finish on one and not merely near it.
    StepSeconds(0.35);
    EXPECT_EQ(model.jetpackSlots[0]->localScale(), Vector3::one);
    model.ActiveVehicle(false);
    // Hiding needs no step, since the mount is switched off at once. This looks at the second
    // mount, so both are covered between the checks.
    EXPECT_FALSE(model.jetpackSlots[1]->gameObject().activeSelf());
    // The flag is changed on data already mounted, and the next call has to read it afresh.
    jetpack->AlwayTurnOn = true;
    model.ActiveVehicle(false);  // always on: shown whatever is asked
    EXPECT_TRUE(model.jetpackSlots[1]->gameObject().activeSelf());
}

TEST_F(CharacterGraphic_QvTest, TheBodyTurnsAtOnceByAFactorOrOverHalfASecond) {
    const Quaternion east = Quaternion::Euler(0.f, 90.f, 0.f);
    graphic->SetRotation(east);
    EXPECT_NEAR(Quaternion::Angle(graphic->transform().rotation(), east), 0.f, 0.01f);
    graphic->rotationSpeed = 6.f;
    graphic->SetTargetRotation(Quaternion::identity);
    StepFrame();
    // Turns by a part of the remaining angle that depends on rotationSpeed and the frame time.
    // With a frame of 0.02 s, a share of 6 * 0.02 = 0.12 would leave 79.2 of the 90 degrees. The
    // bounds of 60 and 90 leave room for other frame lengths while excluding a jump.
    graphic->UpdateRotation();
    const float after = Quaternion::Angle(graphic->transform().rotation(), Quaternion::identity);
    EXPECT_LT(after, 90.f);
    EXPECT_GT(after, 60.f);
    graphic->RotateTo(Quaternion::Euler(0.f, 180.f, 0.f));
    // Halfway through the half second the turn is still under way. At 0.25 + 0.3 = 0.55 s it has
    // to be complete.
    StepSeconds(0.25);
    EXPECT_GT(Quaternion::Angle(graphic->transform().rotation(), graphic->targetRotation), 1.f);
    StepSeconds(0.3);
    EXPECT_NEAR(Quaternion::Angle(graphic->transform().rotation(), graphic->targetRotation), 0.f, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(graphic->CurrentRotation(), graphic->targetRotation), 0.f, 0.1f);
}

// The weapon's box is 1 x 1 x 1 scaled by 2 and turned 45 degrees; the trinkets stand around it.
TEST_F(CharacterGraphic_QvTest, AWeaponListsTheInteractablesItsBoxOverlaps) {
    auto& hand = GameObject::Create("Sword");
    hand.transform().SetLocalScale({2.f, 2.f, 2.f});
    hand.transform().SetRotation(Quaternion::Euler(0.f, 45.f, 0.f));
    auto& box = hand.AddComponent<BoxCollider>();
    box.isTrigger = true;
    auto& weapon = hand.AddComponent<CharacterWeapon_Qv>();
    weapon.box = box;
    auto place = [](const char* name, Vector3 at) -> GameObject& {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        return go;
    };
    // The box reaches 1 along x when straight, and its corner reaches about 1.41 when turned by 45
    // degrees. This trinket spans 1.2 to 1.4, so it is found only if the rotation is respected.
    // The far one begins at 1.5, beyond the corner.
    auto& near = place("Near", {1.3f, 0.f, 0.f}).AddComponent<Trinket>();  // inside the turned box only
    place("Far", {1.6f, 0.f, 0.f}).AddComponent<Trinket>();
    // Sits in the middle of the box but carries no interactable, so it must be left out of the
    // list.
    place("Plain", {0.f, 0.f, 0.f});
    // No frame is stepped between placing the objects and asking, so the query has to work from
    // their current transforms.
    EXPECT_EQ(weapon.OverlapseAttack(), (std::vector<InteractableObject_Qv*>{&near}));
}

}  // namespace
