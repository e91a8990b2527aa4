/*
 * Checks the list helpers for access, removal, random drawing, copying and conversion to and from
 * queues, maps and sets. The fixture gives each test a fresh three-element list, an empty one and
 * a fixed random seed. Some helpers change the list they are given while others return a new one,
 * and the tests look at the input afterwards to tell the two apart.
 */
#include "foundation/Scripts/Extensions/ListExtension.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Extensions/QueueExtension.h"
#include "support/EngineTest.h"

namespace {

using foundation::ListExtension;
using List = std::vector<std::string>;

class ListHelpers : public testing::Test {
protected:
    // The fixed seed makes the random draws repeatable, so a failure can be reproduced.
    ListHelpers() { engine::Random::InitState(99); }
    List abc{"a", "b", "c"};
    List empty;
};

// The default is the element type's empty value: an empty string, a zero vector or a null pointer.
// The index helpers differ: LastIndex gives -1, but RandomIndex gives 0, which is not a valid
// index in an empty list, so callers must test for emptiness before using it.
TEST_F(ListHelpers, GettersAndPopsOnAnEmptyListGiveTheDefaultAndChangeNothing) {
    EXPECT_EQ(ListExtension::FirstElement(empty), "");
    EXPECT_EQ(ListExtension::LastElement(empty), "");
    EXPECT_EQ(ListExtension::LastIndex(empty), -1);
    EXPECT_EQ(ListExtension::GetElementClamp(empty, 3), "");
    EXPECT_EQ(ListExtension::PopFirstElement(empty), "");
    EXPECT_EQ(ListExtension::PopLastElement(empty), "");
    EXPECT_EQ(ListExtension::PopRandomElement(empty), "");
    EXPECT_EQ(ListExtension::RandomElement(empty), "");
    EXPECT_EQ(ListExtension::RandomIndex(empty), 0);
    EXPECT_EQ(ListExtension::Remove(empty, [](const std::string&) { return true; }), "");
    EXPECT_FALSE(ListExtension::Contain(empty, [](const std::string&) { return true; }));
    EXPECT_TRUE(empty.empty());
    std::vector<engine::Vector3> points;
    EXPECT_EQ(ListExtension::FirstElement(points), engine::Vector3::zero);
    std::vector<int*> refs;
    EXPECT_EQ(ListExtension::LastElement(refs), nullptr);
}

TEST_F(ListHelpers, GetElementClampClampsTheIndex) {
    // Indices outside 0 to 2 move to the nearest end: -5 becomes 0 and 9 becomes 2.
    EXPECT_EQ(ListExtension::GetElementClamp(abc, -5), "a");
    EXPECT_EQ(ListExtension::GetElementClamp(abc, 1), "b");
    EXPECT_EQ(ListExtension::GetElementClamp(abc, 9), "c");
}

TEST_F(ListHelpers, PopsRemoveWhatTheyReturn) {
    EXPECT_EQ(ListExtension::PopFirstElement(abc), "a");
    EXPECT_EQ(ListExtension::PopLastElement(abc), "c");
    EXPECT_EQ(abc, List{"b"});
    List xs{"x", "y", "z"};
    const std::string popped = ListExtension::PopRandomElement(xs);
    EXPECT_EQ(xs.size(), 2u);
    // The three elements are distinct, so a count of 0 proves that the returned element is the one
    // removed.
    EXPECT_EQ(std::count(xs.begin(), xs.end(), popped), 0);
}

TEST_F(ListHelpers, RandomElementsRepeatOnlyAcrossRefills) {
    const List ab{"a", "b"};
    // Without repeats the request for 5 is cut to the 2 elements available.
    EXPECT_EQ(ListExtension::RandomElements(ab, 5, false).size(), 2u);
    for (int round = 0; round < 20; ++round) {
        // Five draws from two elements take three fills, 2 + 2 + 1, so the last draw has no
        // partner to compare with. A repeat within a fill depends on chance, hence the 20 rounds.
        const List drawn = ListExtension::RandomElements(ab, 5, true);
        ASSERT_EQ(drawn.size(), 5u);
        // Draws 0-1 and 2-3 are each one refill: always both elements.
        EXPECT_NE(drawn[0], drawn[1]);
        EXPECT_NE(drawn[2], drawn[3]);
    }
    // Refilling from an empty list would gain nothing, so the call must return instead of looping.
    EXPECT_TRUE(ListExtension::RandomElements(empty, 3, true).empty());
}

TEST_F(ListHelpers, MixAndCopiesLeaveTheInputAlone) {
    const List mixed = ListExtension::Mix(abc);
    EXPECT_EQ(abc, (List{"a", "b", "c"}));
    // A shuffle may happen to keep the order, so the contents are compared and not the sequence.
    EXPECT_TRUE(std::is_permutation(mixed.begin(), mixed.end(), abc.begin()));
    EXPECT_EQ(ListExtension::ReverseList(abc), (List{"c", "b", "a"}));
    EXPECT_EQ(ListExtension::Clone(abc), abc);
    List walked;
    for (const auto& s : ListExtension::ReverseEnumerable(abc)) walked.push_back(s);
    EXPECT_EQ(walked, (List{"c", "b", "a"}));
    for (const auto& s : ListExtension::ReverseEnumerable(empty)) walked.push_back(s);
    // Walking the empty list adds nothing to the three entries already there.
    EXPECT_EQ(walked.size(), 3u);
}

TEST_F(ListHelpers, RemoveTakesTheFirstMatchOnly) {
    List xs{"a", "bb", "cc"};
    // Both "bb" and "cc" have length 2; the earlier one is removed and returned.
    EXPECT_EQ(ListExtension::Remove(xs, [](const std::string& s) { return s.size() == 2; }), "bb");
    EXPECT_EQ(xs, (List{"a", "cc"}));
    // No match returns the default, which looks the same as removing an empty string; the list's
    // size tells them apart.
    EXPECT_EQ(ListExtension::Remove(xs, [](const std::string& s) { return s == "zz"; }), "");
    EXPECT_EQ(xs.size(), 2u);
    ListExtension::Swap(xs, 0, 1);
    EXPECT_EQ(xs, (List{"cc", "a"}));
    EXPECT_THROW(ListExtension::Swap(xs, 0, 5), std::out_of_range);
}

TEST_F(ListHelpers, QueuesAndDictionariesConvert) {
    std::deque<std::string> q = ListExtension::ToQueue(abc);
    EXPECT_EQ(q.front(), "a");
    EXPECT_EQ(ListExtension::ValueList(q), abc);
    std::deque<std::string> more{"d", "e"};
    foundation::QueueExtension::AddRange(q, more);
    // The elements are moved over: the source queue is left empty, so a caller that still needs it
    // must copy it first.
    EXPECT_TRUE(more.empty());
    EXPECT_EQ(q.back(), "e");

    const std::map<std::string, int> m{{"x", 1}, {"y", 2}};
    // std::map iterates in key order, so the values come out in the order of x and y.
    EXPECT_EQ(ListExtension::ValueList(m), (std::vector<int>{1, 2}));
    EXPECT_EQ(ListExtension::KeyHashset(m).count("y"), 1u);
    // A null map counts as an empty one. The cast supplies the type that the template needs.
    EXPECT_TRUE(ListExtension::KeyHashset(static_cast<const std::map<std::string, int>*>(nullptr)).empty());
    List target{"a"};
    ListExtension::Add(target, List{"b", "c"});
    EXPECT_EQ(target, abc);
}

}  // namespace
