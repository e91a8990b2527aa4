/*
 * Checks a switch that hides a list of objects while the remote settings say the app is in review
 * and shows them otherwise. The switch sets them once at its start and again whenever a fetch is
 * announced, reading the flag anew each time. The tests either wait for the fetch or change the
 * flag and raise the event themselves.
 */
#include "variant/Scripts/InGame/Map/ObjectReview_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

using namespace engine;
using variant::AppRemoteDatas_Qv;
using variant::ObjectReview_Qv;

namespace {

// Two shown objects (and a gap in the list), switched by the variant's remote review switch.
class ObjectReview_QvTest : public testsupport::VariantTest {
protected:
    ObjectReview_QvTest() {
        for (const char* name : {"AdPoint", "Chest"}) objects.push_back(&GameObject::Create(name));
        review = &Add<ObjectReview_Qv>("ObjectReview");
        // The empty entry in the middle has to be skipped: the object after it must still switch,
        // and no exception may be counted.
        review->reviewObj = {objects[0], nullptr, objects[1]};
    }
    // Whether every object is shown (1), every one is hidden (0), or they differ (-1).
    int Shown() const {
        // The first object sets the expected state; one that differs gives -1, which matches
        // neither expected value, so a half-switched list fails both ways.
        const bool first = objects[0]->activeSelf();
        for (const GameObject* object : objects) {
            if (object->activeSelf() != first) return -1;
        }
        return first ? 1 : 0;
    }
    // A later fetch that brings `reviewing`, as the manager announces every fetch.
    void Fetch(AppRemoteDatas_Qv& settings, bool reviewing) {
        // The flag is set before the event, because the listeners read it while the event runs.
        settings.ReviewConfig = reviewing;
        publisher::RemoteConfigManager::OnFetchComplete.Invoke();
    }

    std::vector<GameObject*> objects;
    ObjectReview_Qv* review = nullptr;
};

TEST_F(ObjectReview_QvTest, AFreshInstallHidesThemUntilAFetchEndsReviewThenEveryFetchSwitchesThem) {
    auto& remote = AddRemoteConfig();
    services().backend.remoteValues["review_config"] = "false";
    auto& settings = Add<AppRemoteDatas_Qv>("RemoteDatas");
    StepFrame();
    // Makes sure the fetch has not arrived yet; otherwise the hidden state below would not be the
    // one from before it.
    ASSERT_FALSE(remote.IsFetchedDatas());
    EXPECT_EQ(Shown(), 0) << "in review mode before the fetch";
    ASSERT_TRUE(StepUntil([&] { return remote.IsFetchedDatas(); }, 5.0));
    EXPECT_EQ(Shown(), 1) << "at once";
    Fetch(settings, true);
    EXPECT_EQ(Shown(), 0);
    Fetch(settings, false);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(ObjectReview_QvTest, ASwitchGoneWithItsSceneNoLongerTouchesWhatItHid) {
    auto& settings = Add<AppRemoteDatas_Qv>("RemoteDatas");
    StepFrame();
    ASSERT_EQ(Shown(), 0);
    // The fetch event is static and outlives the switch, so a handler left on it would still be
    // called. The fetch below ends review and would show both objects, so their staying hidden
    // proves the handler is gone.
    Destroy(review->gameObject());
    StepFrame();
    Fetch(settings, false);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
