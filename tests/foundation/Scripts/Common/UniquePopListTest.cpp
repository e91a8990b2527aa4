/*
 * Deals items out of a list in random order and checks that no item comes back before the pass is
 * over. The list is read again when a pass runs out or the source is replaced, and the dealt items
 * are sorted before comparing because their order is not fixed.
 */
#include "foundation/Scripts/Common/UniquePopList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

using foundation::UniquePopList;
using List = std::vector<std::string>;

class UniquePops : public testing::Test {
protected:
    // A fixed seed makes every run deal the same order, so a failure can be repeated.
    UniquePops() { engine::Random::InitState(7); }
};

TEST_F(UniquePops, EachPassDealsEveryItemOnce) {
    const List source{"a", "b", "c"};
    UniquePopList<std::string> pops(source);
    for (int pass = 0; pass < 10; ++pass) {
        List dealt{pops.Pop(), pops.Pop(), pops.Pop()};
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, source) << pass;
    }
}

TEST_F(UniquePops, SetSourceDropsTheRestOfThePass) {
    const List first{"a", "b", "c"};
    const List second{"x", "y"};
    UniquePopList<std::string> pops(first);
    pops.Pop();
    pops.SetSource(second);
    List dealt{pops.Pop(), pops.Pop()};
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, second);
}

TEST_F(UniquePops, SourceChangesTakeEffectAtTheNextRefill) {
    List source{"a", "b"};
    UniquePopList<std::string> pops(source);
    pops.Pop();
    source.push_back("c");
    // One of the two items dealt in at the start is left; "c" is not counted until that one is
    // popped and the list refills.
    EXPECT_EQ(pops.Remaining(), 1u);
    pops.Pop();
    List dealt{pops.Pop(), pops.Pop(), pops.Pop()};
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (List{"a", "b", "c"}));
}

TEST_F(UniquePops, EmptySourceGivesTheDefaultEveryTime) {
    const List empty;
    UniquePopList<std::string> pops(empty);
    EXPECT_EQ(pops.Pop(), "");
    EXPECT_EQ(pops.Pop(), "");
}

}  // namespace
