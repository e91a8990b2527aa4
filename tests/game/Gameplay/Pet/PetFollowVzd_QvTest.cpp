/*
 * Tests the pets that walk behind the player. The follower listens for changes in use, rebuilds
 * its list of bodies from the equipped pets, takes the bodies from a pool and gives them a follow
 * point and a speed by their place in the list. It subscribes when it starts, so a test steps a
 * frame before equipping, or saves the pref first and lets the data load. The last suite tests a
 * single body, without follower or pool.
 */
#include "game/Gameplay/Pet/PetFollowVzd_Qv.h"

#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "tests/game/Gameplay/Pet/PetTestSupport.h"

namespace {
using engine::Vector3;
using game::PetVzd_Qv;

// The player with the followers beside it and two follow points.
class PetFollow : public pettest::PetTest {
protected:
    PetFollow() {
        follow.transform().SetParent(player.transform());
        // The speed grows by 1 with the place in the list: 2, 3 and 4 for the first three pets.
        follow.baseSpeed = 2.f;
        for (float x : {1.f, 2.f}) {
            engine::GameObject& point = content::CreateChild(player, "Point");
            point.transform().SetLocalPosition({x, 1.f, -1.f});
            follow.listTransforms.emplace_back(&point.transform());
        }
    }
    // A snapshot of plain pointers. Take a new one after a pet is equipped or taken off, since
    // that rebuilds the list.
    std::vector<PetVzd_Qv*> Bodies() const {
        std::vector<PetVzd_Qv*> out;
        for (const auto& pet : follow.spawnedPets) out.push_back(pet.get());
        return out;
    }

    // Declared before the follower and built by its initializer, so both objects exist when the
    // constructor body parents one to the other.
    engine::GameObject& player = engine::GameObject::Create("Player");
    game::PetFollowVzd_Qv& follow =
        engine::GameObject::Create("PetFollow").AddComponent<game::PetFollowVzd_Qv>();
};

TEST_F(PetFollow, EachEquippedPetTakesItsPointAndAFasterSpeed) {
    auto pets = MakeCatalogue({0.1f, 0.2f, 0.3f});
    StepFrame();  // starts: subscribed, and the loaded data shows nothing equipped
    pets->Datas[0]->SetIsUsing(true);
    pets->Datas[1]->SetIsUsing(true);
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]->followPoint.get(), follow.listTransforms[0].get());
    EXPECT_EQ(bodies[1]->followPoint.get(), follow.listTransforms[1].get());
    EXPECT_EQ(bodies[1]->transform().position(), follow.listTransforms[1]->position())
        << "starts on its point";
    EXPECT_FLOAT_EQ(bodies[0]->speed, 2.f);
    EXPECT_FLOAT_EQ(bodies[1]->speed, 3.f);
    EXPECT_EQ(bodies[0]->transform().parent(), &player.transform());
}

TEST_F(PetFollow, PetsBeyondTheFollowPointsShareTheLastPoint) {
    auto pets = MakeCatalogue({0.1f, 0.2f, 0.3f});
    StepFrame();
    // Each call triggers a rebuild of its own, so the list is built three times before it is read.
    for (const auto& pet : pets->Datas) pet->SetIsUsing(true);
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    // Index 2 is past the two points and falls back to the last, index 1. The speed is not capped
    // in the same way and goes on to 2 + 2.
    EXPECT_EQ(bodies[2]->followPoint.get(), follow.listTransforms[1].get());
    EXPECT_FLOAT_EQ(bodies[2]->speed, 4.f);
}

TEST_F(PetFollow, RebuildsRecycleTheBodiesInsteadOfMakingNewOnes) {
    auto pets = MakeCatalogue({0.1f, 0.2f});
    StepFrame();
    pets->Datas[0]->SetIsUsing(true);
    // Kept across the next rebuild to compare identities: that rebuild returns this body to the
    // pool and must take the same one out again.
    PetVzd_Qv* first = Bodies().at(0);
    pets->Datas[1]->SetIsUsing(true);
    EXPECT_EQ(Bodies().at(0), first) << "the recycled body is taken again";
    pets->Datas[0]->SetIsUsing(false);
    pets->Datas[1]->SetIsUsing(false);
    EXPECT_TRUE(Bodies().empty());
    // Two idle bodies are the most that were in use at once. Rebuilds that made new bodies would
    // leave more behind.
    EXPECT_EQ(foundation::PoolObjects::Ins().IdleCount("Body"), 2u);
}

TEST_F(PetFollow, SavedEquippedPetsAppearOnceTheDataHasLoaded) {
    auto pets = MakeCatalogue({0.1f, 0.2f});
    // Saved before the first frame, so no change event tells the follower about it; the pet has to
    // come from the loaded state.
    engine::PlayerPrefs::SetInt("pet_using_p1", 1);
    StepFrames(2);
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->Data(), nullptr) << "the body template's own data; nothing sets it";
}

struct BobCase {
    float distance;
    bool moving;
};
class PetBobbing : public pettest::PetTest, public testing::WithParamInterface<BobCase> {};

TEST_P(PetBobbing, BobsOnlyWhileFartherThanOneUnit) {
    engine::GameObject& point = engine::GameObject::Create("Point");
    engine::GameObject& body = engine::GameObject::Create("Body");
    auto& pet = body.AddComponent<PetVzd_Qv>();
    pet.Init(&point.transform());
    pet.speed = 0.f;  // stays where the case puts it
    body.transform().SetPosition({GetParam().distance, 0.f, 0.f});
    // Set to the opposite of what is expected, so the test passes only if the frame really writes
    // the flag.
    pet.isMoving = !GetParam().moving;
    StepFrame();
    EXPECT_EQ(pet.isMoving, GetParam().moving);
}
// The middle case sets the limit: a distance of exactly 1 does not count as farther.
INSTANTIATE_TEST_SUITE_P(Cases, PetBobbing,
                         testing::Values(BobCase{0.5f, false}, BobCase{1.f, false}, BobCase{1.5f, true}));

}  // namespace
