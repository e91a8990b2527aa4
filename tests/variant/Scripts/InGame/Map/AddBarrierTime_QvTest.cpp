/*
 * Builds a barrier-time point by hand from bare components and runs it once for each value of the
 * remote TriggerAds flag. The flag is set before the point becomes active, and the point's object
 * stays inactive until its references are filled in. One frame after activation the test reads the
 * chosen type, which of the two child objects is active, and which of them holds a success
 * callback.
 */
#include "variant/Scripts/InGame/Map/AddBarrierTime_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButtonClick_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButton_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

namespace {

using variant::AddBarrierTime_Qv;
using variant::TypeWatchAds;

struct SwitchCase {
    bool triggerAds;
    TypeWatchAds type;
};
class AddBarrierTimeSwitch : public testsupport::VariantTest,
                             public testing::WithParamInterface<SwitchCase> {};

// The remote switch picks the ring that fills while the player stands there, or the button he taps; the
// one picked adds the time.
TEST_P(AddBarrierTimeSwitch, ShowsTheKindTheRemoteSwitchPicksAndBindsItToTheVideo) {
    Add<variant::AppRemoteDatas_Qv>("RemoteDatas").TriggerAds = GetParam().triggerAds;
    engine::GameObject& go = engine::GameObject::Create("AddTime");
    // Kept inactive so that the point wakes with locker, addTimeButton and watchAds already
    // assigned, rather than at AddComponent when they are still unset.
    go.SetActive(false);
    auto& point = go.AddComponent<AddBarrierTime_Qv>();
    point.locker = go.AddComponent<variant::HouseLocker_Qv>();
    point.addTimeButton = engine::GameObject::Create("Ring").AddComponent<variant::AddBarrierTimeButton_Qv>();
    point.watchAds = engine::GameObject::Create("Tap").AddComponent<variant::AddBarrierTimeButtonClick_Qv>();
    go.SetActive(true);
    StepFrame();
    EXPECT_EQ(point.typeWatchAds, GetParam().type);
    // Each pair of checks uses this value and its negation, so a point that shows or binds both
    // buttons, or neither, fails whichever way the flag is set.
    const bool ring = GetParam().type == TypeWatchAds::TriggerAds;
    EXPECT_EQ(point.addTimeButton->gameObject().activeSelf(), ring);
    EXPECT_EQ(point.watchAds->gameObject().activeSelf(), !ring);
    EXPECT_EQ(static_cast<bool>(point.addTimeButton->OnGetSucess), ring);
    EXPECT_EQ(static_cast<bool>(point.watchAds->OnGetSucess), !ring);
}
INSTANTIATE_TEST_SUITE_P(Cases, AddBarrierTimeSwitch,
                         testing::Values(SwitchCase{true, TypeWatchAds::TriggerAds},
                                         SwitchCase{false, TypeWatchAds::ButtonAds}));

}  // namespace
