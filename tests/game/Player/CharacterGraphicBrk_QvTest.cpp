/*
 * Drives a character graphic through changes of body, outfit and size, using small prefabs built
 * in code, and checks what hangs on the model afterwards. The fixture registers a builder under
 * each path and then looks the prefabs up to fill the skins and item data, so registration has to
 * come first. Bodies and items pass through a shared object pool, so several tests compare object
 * identity or count instances by name. A parameterised fixture on top covers the choice of
 * animator controller.
 */
#include "game/Player/CharacterGraphicBrk_Qv.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WingData_Qv.h"
#include "game/Roller/RollerData.h"
#include "support/EngineTest.h"

namespace {
using engine::Prefab;
using game::CharacterGraphicBrk_Qv;
using game::CharacterModelBrk_Qv;

// A body with every outfit point, an animator driver and a hand; a bare pooled item for the rest.
void BuildModel(engine::GameObject& root) {
    // The fields are filled in by hand because this body is assembled in code. A slot left unset
    // would leave the helpers below with no parent to compare an equipped item against.
    auto& model = root.AddComponent<CharacterModelBrk_Qv>();
    engine::GameObject& main = content::CreateChild(root, "Main");
    model.main = main.transform();
    engine::GameObject& body = content::CreateChild(main, "Body");
    // The Animator and the event trigger go on Body before the character animator, so both are
    // already present when that component is created. Tests later read model.animator->animator, a
    // field this builder does not assign.
    body.AddComponent<engine::Animator>();
    body.AddComponent<foundation::AnimationEventTrigger>();
    model.animator = body.AddComponent<game::CharacterAnimatorBrk_Qv>();
    model.StealSlot = content::CreateChild(main, "StealSlot").transform();
    model.SpringSlot = content::CreateChild(main, "SpringSlot").transform();
    model.WingSlot = content::CreateChild(main, "WingSlot").transform();
    // The order matters: index 0 is FootL and index 1 is FootR, and ExpectDressed matches the two
    // skates to these slots by index.
    model.RollerSlot = {content::CreateChild(main, "FootL").transform(),
                        content::CreateChild(main, "FootR").transform()};
    model.HandStorage_Qv = content::CreateChild(main, "Hand").AddComponent<game::HandStorage_Qv>();
}

class CharacterGraphic : public testsupport::EngineTest {
protected:
    CharacterGraphic() {
        // Both body paths share one builder yet stay separate prefabs, so changing from one to the
        // other recycles the first body instead of reusing it. Instances carry the last part of
        // the path as their name, which is what tests look for with "BodyA" or "Skate".
        Prefab::Register("Tests/Rig/BodyA", BuildModel);
        Prefab::Register("Tests/Rig/BodyB", BuildModel);
        Prefab::Register("Tests/Rig/Skate",
                         [](engine::GameObject& r) { r.AddComponent<foundation::RecyclableObject>(); });
        Prefab::Register("Tests/Rig/Wing",
                         [](engine::GameObject& r) { r.AddComponent<foundation::RecyclableObject>(); });
        Prefab::Register("Tests/Rig/Spring",
                         [](engine::GameObject& r) { r.AddComponent<foundation::RecyclableObject>(); });
        Prefab::Register("Tests/Rig/Weapon",
                         [](engine::GameObject& r) { r.AddComponent<game::Weapon_Qv>(); });
        skinA = Skin("a", "Tests/Rig/BodyA");
        skinB = Skin("b", "Tests/Rig/BodyB");
        roller = std::make_shared<game::RollerData>();
        roller->RollerTemplate = Prefab::Find("Tests/Rig/Skate");
        wing = std::make_shared<game::WingData_Qv>();
        wing->Template = Prefab::Find("Tests/Rig/Wing");
        weapon = std::make_shared<game::WeaponData_Qv>();
        weapon->Template = Prefab::Find("Tests/Rig/Weapon");
        // The graphic starts without a model, so a test can equip it before or after the first
        // ChangeModel.
        graphic = &NewGraphic("Hero");
    }
    static std::shared_ptr<game::SkinDataBrk_Qv> Skin(const std::string& id, const std::string& path) {
        auto skin = std::make_shared<game::SkinDataBrk_Qv>();
        skin->ID = id;
        skin->ModelTemplate = Prefab::Find(path);
        return skin;
    }
    // main is assigned after AddComponent, so it is still unset while the component is being
    // created. The returned reference is to a component held by its GameObject; the caller does
    // not own it.
    static CharacterGraphicBrk_Qv& NewGraphic(const std::string& name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        auto& g = go.AddComponent<CharacterGraphicBrk_Qv>();
        g.main = content::CreateChild(go, "Main").transform();
        return g;
    }
    // Counts instances of a pooled item by name. Passing true takes in inactive objects as well,
    // so skates lying idle in the pool count too. A result of 2 after a model change therefore
    // means that no second pair was built.
    static int Count(const std::string& name) {
        int n = 0;
        for (auto* item : engine::FindObjectsOfType<foundation::RecyclableObject>(true))
            n += item->name() == name;
        return n;
    }
    // The reverse of ExpectDressed, plus the spring, which ExpectDressed leaves out because a
    // model change does not carry it over.
    static void ExpectBare(const CharacterModelBrk_Qv& model) {
        EXPECT_FALSE(model.currentWing);
        EXPECT_FALSE(model.curSpring);
        EXPECT_TRUE(model.currentRollerSkate.empty());
        EXPECT_FALSE(model.HandStorage_Qv->IsHoldingItem());
    }
    // The ASSERT lines guard the dereferences and index accesses after them. A failed ASSERT
    // returns from this helper, not from the calling test, which carries on with its next
    // statement.
    static void ExpectDressed(const CharacterModelBrk_Qv& model) {
        ASSERT_TRUE(model.currentWing);
        EXPECT_EQ(model.currentWing->transform().parent(), model.WingSlot.get());
        ASSERT_EQ(model.currentRollerSkate.size(), 2u);
        EXPECT_EQ(model.currentRollerSkate[0]->transform().parent(), model.RollerSlot[0].get());
        EXPECT_EQ(model.currentRollerSkate[1]->transform().parent(), model.RollerSlot[1].get());
        ASSERT_TRUE(model.HandStorage_Qv->IsHoldingItem());
        EXPECT_EQ(model.HandStorage_Qv->HoldingItem->transform().parent(),
                  &model.HandStorage_Qv->transform());
    }

    std::shared_ptr<game::SkinDataBrk_Qv> skinA, skinB;
    std::shared_ptr<game::RollerData> roller;
    std::shared_ptr<game::WingData_Qv> wing;
    std::shared_ptr<game::WeaponData_Qv> weapon;
    CharacterGraphicBrk_Qv* graphic = nullptr;
};

TEST_F(CharacterGraphic, NewModelSitsUnderMainAndTakesTheAnimationSettings) {
    // Both events write to one list, so their relative order is checked too. The first change logs
    // just "BodyA", since there is no old body to remove; the second logs "old gone" before
    // "BodyB".
    std::vector<std::string> events;
    auto destroyed = graphic->OnDestroyOldModel.Subscribe([&] { events.push_back("old gone"); });
    auto changed =
        graphic->OnChangeModel.Subscribe([&](CharacterModelBrk_Qv& m) { events.push_back(m.name()); });
    // Set before a model exists, so the graphic has to remember both values and hand them to the
    // body that arrives later.
    graphic->unscaledAnimation = true;
    graphic->SetMoveSpeed(2.f);
    graphic->ChangeModel(skinA);
    ASSERT_TRUE(graphic->Model);
    EXPECT_EQ(graphic->Model->transform().parent(), graphic->main.get());
    EXPECT_EQ(graphic->Model->transform().localScale(), engine::Vector3::one);
    EXPECT_EQ(graphic->CurrentSkin, skinA);
    EXPECT_FLOAT_EQ(graphic->Model->animator->moveVect, 2.f);
    EXPECT_EQ(graphic->Model->animator->animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);

    graphic->ChangeModel(skinB);
    EXPECT_EQ(events, (std::vector<std::string>{"BodyA", "old gone", "BodyB"}));
}

TEST_F(CharacterGraphic, ModelPlacedInTheTemplateIsFoundAtCreation) {
    engine::GameObject& go = engine::GameObject::Create("Preview");
    engine::GameObject& placed = content::CreateChild(go, "Placed");
    // The model is built before the graphic is added, because the graphic picks it up while being
    // created; no ChangeModel call follows.
    BuildModel(placed);
    auto& g = go.AddComponent<CharacterGraphicBrk_Qv>();
    EXPECT_EQ(g.Model.get(), placed.GetComponent<CharacterModelBrk_Qv>());
}

// The outfit follows the body to the next model; the body left in the pool keeps none of it, so the
// next character to take it from the pool does not wear it.
TEST_F(CharacterGraphic, ModelChangeKeepsTheOutfitAndRecyclesABareBody) {
    graphic->ChangeModel(skinA);
    graphic->EquipWeapon(weapon);
    graphic->SetWing(wing);
    graphic->SetRollerSkate(roller);
    graphic->Model->SetSpring(Prefab::Find("Tests/Rig/Spring"), true);
    // A raw pointer stays usable because the old body is put in the pool and not destroyed. It is
    // compared below with the body the worker receives.
    CharacterModelBrk_Qv* old = graphic->Model.get();
    ExpectDressed(*old);

    graphic->ChangeModel(skinB);
    EXPECT_TRUE(old->IsInPool());
    ExpectBare(*old);
    ExpectDressed(*graphic->Model);
    EXPECT_EQ(foundation::PoolObjects::Ins().IdleCount("Spring"), 1u) << "not worn again";
    EXPECT_EQ(Count("Skate"), 2) << "the new body took the old body's skates from the pool";

    CharacterGraphicBrk_Qv& worker = NewGraphic("Worker");
    worker.ChangeModel(skinA);
    EXPECT_EQ(worker.Model.get(), old) << "the same body, out of the pool";
    ExpectBare(*worker.Model);
}

// Equipping without a model must not lose the item: the graphic holds the weapon, wing and roller
// data until ChangeModel dresses the first body. SetAnimatorSpeed is called in the same state, so
// it has to cope with a missing animator.
TEST_F(CharacterGraphic, OutfitWithoutAModelWaitsForTheFirstModel) {
    graphic->EquipWeapon(weapon);
    graphic->SetWing(wing);
    graphic->SetRollerSkate(roller);
    graphic->SetAnimatorSpeed(2.f);
    EXPECT_FALSE(graphic->Model);
    graphic->ChangeModel(skinA);
    ExpectDressed(*graphic->Model);
}

// Putting on the same roller again has to release the old pair first, or the model's list would
// reach 4. The instance count also stays at 2, so the pair is reused. The wing is cleared when
// none was put on, so null has to be accepted there as well.
TEST_F(CharacterGraphic, SkatesAreReplacedNotAddedAndNoneTakesThemOff) {
    graphic->ChangeModel(skinA);
    graphic->SetRollerSkate(roller);
    graphic->SetRollerSkate(roller);
    EXPECT_EQ(graphic->Model->currentRollerSkate.size(), 2u);
    EXPECT_EQ(Count("Skate"), 2);
    graphic->SetRollerSkate(nullptr);
    EXPECT_TRUE(graphic->Model->currentRollerSkate.empty());
    graphic->SetWing(nullptr);
    EXPECT_FALSE(graphic->Model->currentWing);
}

TEST_F(CharacterGraphic, SkinWithoutATemplateKeepsTheModel) {
    // Opened before the valid change, so a message logged for skinA would push the final count to
    // 3. The two refused changes account for the expected 2.
    testsupport::LogCapture log;
    graphic->ChangeModel(skinA);
    CharacterModelBrk_Qv* model = graphic->Model.get();
    graphic->ChangeModel(Skin("empty", ""));
    graphic->ChangeModel(nullptr);
    EXPECT_EQ(graphic->Model.get(), model);
    EXPECT_EQ(graphic->CurrentSkin, skinA);
    EXPECT_EQ(log.Count("has no model template"), 2);
}

// The two set flags say which controllers the model owns, and isJvMode says which one is asked
// for.
struct ControllerCase {
    bool defaultSet;
    bool jvSet;
    bool isJvMode;
    const char* expected;  // "default", "jv" or "kept"
};

class ModelController : public CharacterGraphic, public testing::WithParamInterface<ControllerCase> {};

TEST_P(ModelController, SwitchesOnlyToAControllerThatIsSet) {
    const ControllerCase& c = GetParam();
    graphic->ChangeModel(skinA);
    CharacterModelBrk_Qv& model = *graphic->Model;
    // The controllers all hold the same single state, so their addresses are what tells them
    // apart, and the final check compares pointers. This one is installed first and plays the part
    // of whatever was running before the switch.
    auto kept = std::make_shared<engine::AnimatorController>();
    kept->AddState("Idle", 1.f);
    auto makeController = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Idle", 1.f);
        return controller;
    };
    engine::Animator& animator = *model.animator->animator;
    animator.SetRuntimeAnimatorController(kept);
    if (c.defaultSet) model.defaultAnimController = makeController();
    if (c.jvSet) model.jvAnimController = makeController();
    model.SwitchAnimatorController(c.isJvMode);
    const std::string expected = c.expected;
    const engine::AnimatorControllerPtr wanted = expected == "kept"      ? engine::AnimatorControllerPtr(kept)
                                                 : expected == "default" ? model.defaultAnimController
                                                                         : model.jvAnimController;
    EXPECT_EQ(animator.runtimeAnimatorController(), wanted);
}

// A missing controller is not replaced by the other one: {true, false, true} asks for jv, finds it
// unset and keeps the running controller although a default exists. The last row is the mirror
// image.
INSTANTIATE_TEST_SUITE_P(Cases, ModelController,
                         testing::Values(ControllerCase{true, true, true, "jv"},
                                         ControllerCase{true, true, false, "default"},
                                         ControllerCase{true, false, true, "kept"},
                                         ControllerCase{false, true, false, "kept"}));

TEST_F(CharacterGraphic, SizeScalesTheModelsMainAndSpawnStartsInLocomotion) {
    graphic->ChangeModel(skinA);
    CharacterModelBrk_Qv& model = *graphic->Model;
    model.SetSize(1.5f);
    EXPECT_EQ(model.main->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    // The body goes to the pool still dancing and comes back as the same object for skinA. Its
    // state has to be reset on the way, or a reused character would begin in Dance.
    model.animator->SetState(game::AnimationState::Dance);
    graphic->ChangeModel(skinB);
    graphic->ChangeModel(skinA);
    EXPECT_EQ(graphic->Model.get(), &model);
    EXPECT_EQ(model.animator->CurrentState, game::AnimationState::Locomotion);
}

}  // namespace

namespace {

TEST_F(CharacterGraphic, WeaponEffectSpawnsUnderTheGivenParentOnlyWhenSet) {
    Prefab::Register("Tests/Rig/Hit",
                     [](engine::GameObject& r) { r.AddComponent<foundation::RecyclableObject>(); });
    graphic->ChangeModel(skinA);
    graphic->EquipWeapon(weapon);
    game::Weapon_Qv& held = *graphic->Model->HandStorage_Qv->HoldingItem;
    testsupport::LogCapture log;
    // No effect template is set yet, so this call must spawn nothing and raise no error. The log
    // checks at the end cover both calls together.
    held.SpawnEffect(graphic->transform());
    EXPECT_EQ(Count("Hit"), 0);
    held.effectTemplate = Prefab::Find("Tests/Rig/Hit");
    held.SpawnEffect(graphic->transform());
    ASSERT_EQ(Count("Hit"), 1);
    EXPECT_EQ(log.Count("Spawn"), 1);
    EXPECT_TRUE(log.Errors().empty());
}

// A random roller of the data manager's list; an entry that is no roller, or no list at all, takes the
// skates off.
TEST_F(CharacterGraphic, RandomRollerComesFromTheDataManagersList) {
    graphic->ChangeModel(skinA);
    // Runs before a data manager exists, so there is no list to draw from.
    graphic->ChangeRandomRollerSkate();
    EXPECT_FALSE(graphic->currentRollerSkate) << "no data manager";

    auto& data = engine::GameObject::Create("DataManager").AddComponent<game::DataManagerBrk_Qv>();
    data.Rollers = std::make_shared<game::ListShopDataBrk_Qv>();
    data.Rollers->Datas = {roller, std::make_shared<game::ShopDataBrk_Qv>()};
    std::set<bool> worn;
    // Draws repeatedly so that both outcomes turn up. If the two entries are equally likely, 24
    // draws miss one of them with a chance of 2 times 0.5 to the power 24, about 1 in 8 million.
    for (int i = 0; i < 24; ++i) {
        graphic->ChangeRandomRollerSkate();
        // The graphic keeps the chosen roller data while the model keeps the worn skate objects,
        // so a roller pairs with 2 skates and null with 0.
        const bool skates = graphic->currentRollerSkate != nullptr;
        worn.insert(skates);
        EXPECT_EQ(graphic->Model->currentRollerSkate.size(), skates ? 2u : 0u);
        if (skates) {
            EXPECT_EQ(graphic->currentRollerSkate, roller);
        }
    }
    EXPECT_EQ(worn, (std::set<bool>{false, true}));
}

}  // namespace
