/*
 * Checks how pets are placed in slots and how a spawned pet body moves about its center. The
 * fixture registers a pooled body with three auras, builds a walkable floor and hangs two slots
 * under one manager, then steps a frame. The manager tests add and remove pets by their data and
 * read the result from the slots. The follower tests leave those slots empty: they spawn the same
 * body straight from the pool and step frames until it has decided how to move.
 */
#include "variant/Scripts/InGame/Characters/PLayerPetManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/InGame/Characters/PetFollower_Qv.h"
#include "variant/Scripts/InGame/Characters/PetSlot_Qv.h"
#include "variant/VariantPetSupport.h"

namespace {
using engine::GameObject;
using engine::Prefab;
using engine::Vector3;
using game::Rarity;
using variant::PetFollower_Qv;
using variant::PetSlot_Qv;

constexpr const char* kBody = "Tests/VariantPetBody";
constexpr int kAuras = 3;  // Common, Rare, Epic

// A pooled pet body with its follower and one aura for each of the first rarities.
void RegisterBody() {
    // The static's initializer runs once per process, so the fixture can call this for each test
    // while the prefabs are registered a single time.
    static const bool registered = [] {
        // The auras come first because the body's builder looks them up by name.
        for (int i = 0; i < kAuras; ++i) {
            Prefab::Register("Tests/VariantPetAura" + std::to_string(i),
                             [](GameObject& root) { root.AddComponent<foundation::RecyclableObject>(); });
        }
        Prefab::Register(kBody, [](GameObject& root) {
            root.AddComponent<foundation::RecyclableObject>();
            root.AddComponent<engine::NavMeshAgent>();
            auto& follower = root.AddComponent<PetFollower_Qv>();
            follower.auraParent = content::CreateChild(root, "AuraParent").transform();
            // A template's index is its rarity's number: Epic takes index 2, and a rarity numbered
            // 3 or more has no template here.
            for (int i = 0; i < kAuras; ++i)
                follower.auraTemplates.push_back(Prefab::Find("Tests/VariantPetAura" + std::to_string(i)));
        });
        return true;
    }();
    (void)registered;
}

// A manager of two slots beside each other on a walkable floor.
class PLayerPetManager : public variantpets::VariantPetTest {
protected:
    PLayerPetManager() {
        RegisterBody();
        GameObject& floor = GameObject::Create("Floor");
        // The box is 1 high and centered at -0.5, so its top lies at y = 0, where slots and bodies
        // stand.
        floor.transform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({30.f, 1.f, 30.f});
        floor.AddComponent<engine::NavMeshSource>();
        // Built once the floor has its source and before a pet is spawned, since agents need a
        // mesh to stand on.
        engine::NavMesh::BuildNavMesh();
        GameObject& go = GameObject::Create("Pets");
        manager = &go.AddComponent<variant::PLayerPetManager>();
        // The order of this list is the order of the slots: Slot(0) stands at x = -1 and Slot(1)
        // at x = 1, and the tests count on the first being filled first.
        for (float x : {-1.f, 1.f}) {
            GameObject& slot = content::CreateChild(go, "Slot");
            slot.transform().SetLocalPosition({x, 0.f, 0.f});
            manager->slots.emplace_back(&slot.AddComponent<PetSlot_Qv>());
        }
        StepFrame();
    }
    // The data is given the body registered above, so what a slot spawns carries the follower and
    // its auras.
    std::shared_ptr<variant::PetData_Qv> Pet(const std::string& id, Rarity rarity = Rarity::Rare) {
        auto pet = MakePet(id, rarity);
        pet->PetTemplate = Prefab::Find(kBody);
        return pet;
    }
    PetSlot_Qv& Slot(size_t i) const { return *manager->slots[i]; }

    variant::PLayerPetManager* manager = nullptr;
};

// Three pets meet two slots. Adding the cat twice leaves the count at 1, the owl takes the second
// slot, and the bat is turned away without pushing out either of them.
TEST_F(PLayerPetManager, KeepsOnePetASlotAndEachPetOnce) {
    const auto cat = Pet("cat"), owl = Pet("owl"), bat = Pet("bat");
    EXPECT_FALSE(manager->IsFull());
    manager->AddPetByID(*cat);
    manager->AddPetByID(*cat);
    EXPECT_EQ(manager->CountCurrentPets(), 1) << "the same pet fills one slot";
    manager->AddPetByID(*owl);
    manager->AddPetByID(*bat);
    EXPECT_TRUE(manager->IsFull());
    EXPECT_EQ(Slot(0).CurrentPetID(), "cat");
    EXPECT_EQ(Slot(1).CurrentPetID(), "owl") << "a full manager takes no more";
    manager->slots.clear();
    EXPECT_TRUE(manager->IsFull()) << "no slots is full";
}

TEST_F(PLayerPetManager, RemovingAPetFreesItsSlotAndSaysSo) {
    testsupport::LogCapture log;
    const auto cat = Pet("cat"), owl = Pet("owl");
    manager->AddPetByID(*cat);
    // Kept as a raw pointer because the slot lets go of its pet on removal. The body goes back to
    // the pool instead of being destroyed, so it can still be asked where it is.
    auto* body = Slot(0).currentPet.get();
    // The owl was not added yet, so this removal finds nothing, logs that, and leaves the cat in
    // place for the next one.
    manager->RemovePetByID(*owl);
    EXPECT_TRUE(log.Contains("Không tìm thấy Pet có ID: owl"));
    manager->RemovePetByID(*cat);
    EXPECT_TRUE(log.Contains("Đã xóa Pet cat khỏi slot!"));
    EXPECT_FALSE(Slot(0).HasPet());
    EXPECT_TRUE(Slot(0).CurrentPetID().empty());
    EXPECT_TRUE(body->IsInPool());
    manager->AddPetByID(*owl);
    EXPECT_EQ(Slot(0).CurrentPetID(), "owl") << "the freed slot is the first empty one";
    manager->ClearAllPets();
    EXPECT_EQ(manager->CountCurrentPets(), 0);
}

TEST_F(PLayerPetManager, APetSpawnsAtItsSlotWithItsRaritysAuraAndFollowsTheSlot) {
    manager->AddPetByID(*Pet("cat", Rarity::Epic));
    auto* follower = Slot(0).currentPet->GetComponent<PetFollower_Qv>();
    ASSERT_NE(follower, nullptr);
    EXPECT_LT(Vector3::Distance(follower->transform().position(), {-1.f, 0.f, 0.f}), 0.01f);
    ASSERT_TRUE(follower->aura);
    EXPECT_EQ(follower->aura->gameObject().name(), "VariantPetAura2");
    EXPECT_EQ(&follower->aura->transform().parent()->gameObject(), &follower->auraParent->gameObject());
    // Moving the parent by (4, 0, 2) takes the slot from (-1, 0, 0) to (3, 0, 2). Within one frame
    // the slot must read its new position and hand it to the follower.
    manager->transform().SetPosition({4.f, 0.f, 2.f});
    StepFrame();
    EXPECT_EQ(Slot(0).centerPosition, Vector3(3.f, 0.f, 2.f));
    EXPECT_EQ(follower->center, Vector3(3.f, 0.f, 2.f));
}

// Halloween is number 6 while the body has templates 0 to 2. The missing aura must cost only the
// aura: the slot still gets its pet.
TEST_F(PLayerPetManager, ARarityWithoutAnAuraIsLoggedAndThePetComesWithoutOne) {
    testsupport::LogCapture log;
    manager->AddPetByID(*Pet("ghost", Rarity::Halloween));
    ASSERT_TRUE(Slot(0).HasPet());
    auto* follower = Slot(0).currentPet->GetComponent<PetFollower_Qv>();
    EXPECT_FALSE(follower->aura);
    EXPECT_TRUE(log.Contains("has 3 auras; none for rarity 6"));
}

// Where a follower stands from its center decides how it moves: run back, wander near, or idle.
struct FollowCase {
    const char* name;
    float distance;
    float speed;  // the agent's after the decision; 0: idle
};
// Builds on the manager's fixture for its floor, mesh and registered body; the manager itself
// stays without pets.
class PetFollower : public PLayerPetManager, public testing::WithParamInterface<FollowCase> {};

TEST_P(PetFollower, MovesByItsDistanceFromTheCenter) {
    const FollowCase& c = GetParam();
    auto* follower = foundation::PoolObjects::Ins().Spawn<PetFollower_Qv>(Prefab::Find(kBody),
                                                                          Vector3(c.distance, 0.f, 0.f));
    ASSERT_NE(follower, nullptr);
    // Set before the first frame, so the decision measures the case's distance from the origin.
    follower->center = Vector3::zero;
    // The last move time stays at 0 until the first decision, which makes it the sign that one has
    // been taken.
    ASSERT_TRUE(StepUntil([&] { return follower->lastMoveTime > 0.f; }, 2.0));
    EXPECT_GE(follower->lastMoveTime, follower->moveUpdateDelay);
    if (c.speed == 0.f) {
        EXPECT_TRUE(follower->isIdle);
        EXPECT_TRUE(follower->agent->isStopped());
        const float yaw = follower->transform().eulerAngles().y;
        StepSeconds(0.25);  // within one decision
        // An idle body turns by about 5 degrees. DeltaAngle takes the short way round, so a yaw
        // going from 358 to 3 still reads as 5.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(yaw, follower->transform().eulerAngles().y), 5.f, 0.5f);
        return;
    }
    EXPECT_FALSE(follower->isIdle);
    EXPECT_FALSE(follower->agent->isStopped());
    EXPECT_FLOAT_EQ(follower->agent->speed, c.speed);
    // The expected speed also picks the branch. At walking pace the goal is a point on the floor
    // within the follow radius; at running pace it is the center itself.
    if (c.speed == follower->walkSpeed) {
        const Vector3 target = follower->targetPos;
        EXPECT_LE(Vector3::Distance(target, follower->center), follower->followRadius + 1e-4f);
        EXPECT_FLOAT_EQ(target.y, 0.f);
        EXPECT_LT(Vector3::Distance(follower->agent->destination(), target), 0.1f);
    } else {
        EXPECT_LT(Vector3::Distance(follower->agent->destination(), follower->center), 0.1f);
    }
}

// Test names come from the table, so they must be unique and hold only letters, digits and
// underscores.
std::string FollowName(const testing::TestParamInfo<FollowCase>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Distances, PetFollower,
                         testing::Values(FollowCase{"FarRunsToTheCenter", 5.f, 7.f},
                                         FollowCase{"NearWandersAroundIt", 1.f, 1.5f},
                                         FollowCase{"CloseIdlesTurning", 0.2f, 0.f}),
                         FollowName);

TEST_F(PLayerPetManager, AnIdleFollowerResumesWhenItsCenterMovesAway) {
    auto* follower = foundation::PoolObjects::Ins().Spawn<PetFollower_Qv>(Prefab::Find(kBody), Vector3::zero);
    ASSERT_TRUE(StepUntil([&] { return follower->isIdle; }, 2.0));
    follower->SetCenter({6.f, 0.f, 0.f});
    ASSERT_TRUE(StepUntil([&] { return !follower->isIdle; }, 2.0));
    // The agent is read a frame after the flag clears, which gives the change time to reach it.
    StepFrame();
    EXPECT_FALSE(follower->agent->isStopped());
    // At 7 units a second, 1.5 s would cover 10.5, well over the 6 to the center, so passing x = 3
    // leaves room for speeding up and slowing down.
    StepSeconds(1.5);
    EXPECT_GT(follower->transform().position().x, 3.f) << "it runs at 7 units a second";
}

}  // namespace
