/*
 * Checks when a mode card counts as playable, given a comma-separated remote list of locked ids
 * and the saved unlock of its world. The fixture sets the list and hands the card a group with one
 * recording toggler. SetData then drives that toggler, whose state reads 1 for playable and 0 for
 * locked.
 */
#include "game/GUI/ModeItem_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "support/GameDataTest.h"
#include "tests/game/Scripts/InGame/Characters/Toggler/TogglerTestSupport.h"

namespace {
using togglertest::ManualToggler;

struct LockCase {
    std::string modeLocked;
    std::string worldId;
    bool savedUnlock;
    bool playable;
};

// A card whose lock look is one recording toggler, under the remote lock list of the case.
class ModeItemLock : public testsupport::GameDataTest, public testing::WithParamInterface<LockCase> {
protected:
    ModeItemLock() {
        Add<game::AppRemoteDatasBrk_Qv>("Remote").ModeLocked = GetParam().modeLocked;
        auto& group = engine::GameObject::Create("Lock").AddComponent<game::TogglerGroup_Qv>();
        group.toggles.emplace_back(&look);
        card.lockToggler = group;
    }
    ManualToggler& look = engine::GameObject::Create("Look").AddComponent<ManualToggler>();
    game::ModeItem_Qv& card = Add<game::ModeItem_Qv>("Card");
};

TEST_P(ModeItemLock, IsPlayableUnlessTheRemoteListNamesItAndItIsNotUnlocked) {
    auto world = MakeWorld(GetParam().worldId);
    // The unlock is saved before SetData, since the look is read right after that call with no
    // frame in between.
    if (GetParam().savedUnlock) world->SetIsUnlocked(true);
    card.SetData(world, 0);
    EXPECT_EQ(look.state, GetParam().playable ? 1 : 0);
}
// Entries must match exactly, spaces and case included, so "A" does not lock "a". The empty entry
// in "b,,a" does not end the search early, and a saved unlock outweighs a listed id.
INSTANTIATE_TEST_SUITE_P(Cases, ModeItemLock,
                         testing::Values(LockCase{"", "a", false, true}, LockCase{"a, b", "a", false, false},
                                         LockCase{"a, b", "b", false, true},  // the entry is " b"
                                         LockCase{"a", "a", true, true}, LockCase{"b,,a", "a", false, false},
                                         LockCase{"A", "a", false, true}));

}  // namespace
