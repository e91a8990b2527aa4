#include "foundation/Scripts/Extensions/ComponentExtension.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using HjExtension::ComponentExtension;
using namespace engine;

namespace {

class Marker : public Component {};

class ComponentExtensionTest : public testsupport::EngineTest {
protected:
    Marker& Make(const char* name, Vector3 at) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        return go.AddComponent<Marker>();
    }
};

TEST_F(ComponentExtensionTest, ListOperationsMatchByInstanceIdentity) {
    Marker& a = Make("a", {});
    Marker& b = Make("b", {});
    Marker& c = Make("c", {});
    std::vector<Marker*> list{&a, &b, &a};
    EXPECT_TRUE(ComponentExtension::SameID(&a, &a));
    EXPECT_FALSE(ComponentExtension::SameID(&a, &b));
    EXPECT_FALSE(ComponentExtension::SameID(static_cast<Marker*>(nullptr), static_cast<Marker*>(nullptr)));
    EXPECT_TRUE(ComponentExtension::ContainComponent(list, &b));
    EXPECT_FALSE(ComponentExtension::ContainComponent(list, &c));

    ComponentExtension::AddUniqueComponent(list, &b);
    EXPECT_EQ(list.size(), 3u);
    ComponentExtension::AddUniqueComponent(list, &c);
    EXPECT_EQ(list, (std::vector<Marker*>{&a, &b, &a, &c}));
    EXPECT_EQ(ComponentExtension::FindComponent(list, &c), &c);

    EXPECT_EQ(ComponentExtension::PopComponent(list, &a), &a);  // the first match only
    EXPECT_EQ(list, (std::vector<Marker*>{&b, &a, &c}));
    Marker& stranger = Make("d", {});
    EXPECT_EQ(ComponentExtension::PopComponent(list, &stranger), nullptr);
    EXPECT_EQ(list.size(), 3u);

    list.push_back(&b);
    ComponentExtension::RemoveComponent(list, &b);  // every match
    EXPECT_EQ(list, (std::vector<Marker*>{&a, &c}));
    ComponentExtension::RemoveComponent(list, c.GetInstanceID());
    EXPECT_EQ(list, (std::vector<Marker*>{&a}));
}

TEST_F(ComponentExtensionTest, DestroyedComponentsKeepTheirIdentitySoTheirEntriesCanBeRemoved) {
    Marker& a = Make("a", {});
    Marker& b = Make("b", {});
    const int bID = b.GetInstanceID();
    std::vector<Ref<Marker>> list{&a, &b, &a, &b, nullptr};
    Destroy(b.gameObject());
    StepFrame();
    ASSERT_FALSE(list[1]);
    EXPECT_EQ(list[1].GetInstanceID(), bID);
    EXPECT_TRUE(ComponentExtension::ContainComponent(list, list[3]));
    EXPECT_FALSE(ComponentExtension::ContainComponent(list, Ref<Marker>()));

    ComponentExtension::RemoveComponent(list, bID);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].GetInstanceID(), a.GetInstanceID());
    EXPECT_EQ(list[1].GetInstanceID(), a.GetInstanceID());

    ComponentExtension::RemoveComponent(list, 0);  // no object has id 0: the null entry stays
    EXPECT_EQ(list.size(), 3u);
    ComponentExtension::RemoveComponent(list, Ref<Marker>(&a));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]);
}

TEST_F(ComponentExtensionTest, DistancePicksKeepTheEarlierOfEquals) {
    Marker& near1 = Make("near1", {1.f, 0.f, 0.f});
    Marker& near2 = Make("near2", {-1.f, 0.f, 0.f});
    Marker& far1 = Make("far1", {0.f, 0.f, 5.f});
    Marker& far2 = Make("far2", {0.f, 5.f, 0.f});
    const std::vector<Marker*> list{&far1, &near1, &near2, &far2};
    EXPECT_EQ(ComponentExtension::GetNearest(list, Vector3::zero), &near1);
    EXPECT_EQ(ComponentExtension::GetFurthest(list, Vector3::zero), &far1);
    EXPECT_EQ(ComponentExtension::GetNearest(std::vector<Marker*>{}, Vector3::zero), nullptr);
    EXPECT_EQ(ComponentExtension::GetBestByDistance(list, Vector3::zero, [](float, float) { return true; }),
              &far2);
    const auto transforms = ComponentExtension::ToTransforms(list);
    ASSERT_EQ(transforms.size(), 4u);
    EXPECT_EQ(transforms[1], &near1.transform());
}

}  // namespace
